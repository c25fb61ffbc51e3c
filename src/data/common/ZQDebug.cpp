/*
 * Wraps developer text in colour tags and passes it to the engine's log, unless the mode is
 * `ReleaseNonLog`.
 */
#include "data/common/ZQDebug.h"

#include <cstdio>

#include "engine/core/Log.h"

ZQDebug::eCategory ZQDebug::m_Category = eCategory::Renderer | eCategory::ScorePlayer;

void ZQDebug::Log(std::string_view text, eCategory category) {
    // `All` needs its own test: a line of category `None` shares no bit with any mask.
    const bool isWanted = m_Category == eCategory::All || (ToInt(m_Category) & ToInt(category)) != 0;
    if (isWanted && m_LogMode != eLogMode::ReleaseNonLog) ::Log::Info("<color=white>{}</color>\n", text);
}

void ZQDebug::LogC(std::string_view text, std::string_view color) {
    if (m_LogMode == eLogMode::ReleaseNonLog) return;
    ::Log::Info("<color={}>{}</color>\n", color, text);
    fmt::print(stderr, "ZQKilnLogger ---------- {}\n", text);
}
