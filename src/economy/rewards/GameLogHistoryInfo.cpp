/*
 * Builds one play-log line. The constructor without an ID passes 0 for it and delegates, so both
 * treat a missing end tick alike and read the outline path from the common config.
 */
#include "economy/rewards/GameLogHistoryInfo.h"

#include <utility>

#include "data/tables/CommonConfig.h"
#include "engine/core/Time.h"

namespace {

constexpr double DEFAULT_SECONDS = 5;

} // namespace

// The fallback end is taken from the clock at construction, so a line that waits before it is
// shown has already used up part of its five seconds.
GameLogHistoryInfo::GameLogHistoryInfo(int id, HistoryType type, std::string spriteName, std::string titleKey,
                                       double acquiredValue, int64_t endTick)
    : SelectType(type),
      ID(id),
      TitleKey(std::move(titleKey)),
      SpriteName(std::move(spriteName)),
      OutlinePreFabPath(CommonConfig::GetValue(TableEnum_CommonConfig::GameLogOutlinePreFabPath)),
      EndTick(endTick != 0 ? endTick : Time::LocalNow().AddSeconds(DEFAULT_SECONDS).Ticks),
      AcquiredValue(acquiredValue) {}

GameLogHistoryInfo::GameLogHistoryInfo(HistoryType type, std::string spriteName, std::string titleKey,
                                       double acquiredValue, int64_t endTick)
    : GameLogHistoryInfo(0, type, std::move(spriteName), std::move(titleKey), acquiredValue, endTick) {}
