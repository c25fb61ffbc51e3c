/*
 * Fills one requirement row from a tech: an index without a requirement deactivates the row's
 * node, otherwise the icon, colour, name and both values are written.
 */
#include "ui/lists/shop/UI_TechReq.h"

#include "data/text/LocalLanguageManager.h"
#include "economy/tech/TechInfo.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr uint32_t UNMET_COLOR = 0x7E6B5A;
constexpr uint32_t MET_COLOR = 0xFFC300;

} // namespace

void UI_TechReq::SetReqTechInfo(const TechInfo* tech, int index) {
    const TechBase* required = nullptr;
    const TechBase* current = nullptr;
    const bool exists = tech && tech->GetRequiredTechInfo(index, required, current);
    Owner().SetActive(exists);
    // Both pointers may still be null here, so nothing below may run without a found requirement.
    if (!exists) return;

    // Reaching the value exactly is enough: 10 of 10 is met, 9 of 10 is not.
    const bool isMet = current->Value >= required->Value;
    const std::string& name = LocalLanguageManager::GetLocalString(current->NameLocalKey());
    Sprite->SetSpriteName(isMet ? "icon_friends_v" : "icon_friends_x");
    Label->Tint = Rgb(isMet ? MET_COLOR : UNMET_COLOR);
    // Gold needs an edge to be read on a pale row.
    Label->OutlineColor.a = isMet ? 1 : 0;
    Label->SetText(Format("{0} ({1}/{2})", name, current->Value, required->Value));
}
