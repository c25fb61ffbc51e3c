/*
 * Gives the skill items their shared text lookup and clock format.
 */
#include "ui/main/panels/UI_SkillGridBase.h"

#include "data/text/LocalLanguageManager.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"

const std::string& UI_SkillGridBase::Text(std::string_view key) {
    return LocalLanguageManager::GetLocalString(key);
}

// Fractions are cut off: 125.8 seconds gives 2 and 5, shown as "02:05".
std::string UI_SkillGridBase::Clock(float seconds, std::string_view pattern) {
    const auto whole = Truncate<int64_t>(seconds);
    return Format(pattern, whole / 60, whole % 60);
}
