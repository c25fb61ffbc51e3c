#pragma once

#include <optional>

#include "data/tables/TableEnums.h"
#include "engine/core/DateTime.h"

/// Pays for time spent away. Asked on entering the garden and on every resume.
class OfflineRewardManager {
public:
    static constexpr Enum_UserPropertyType RewardType = Enum_UserPropertyType::Red;
    static constexpr int MinMinuteReward = 5;
    static constexpr int MaxMinuteReward = 360;
    static constexpr float TickValueMultiplierPerHour = 3600;

    /// Offers red for the absence, at the present rate of production; a short or unknown one offers nothing.
    static void CheckOfflineReward(std::optional<TimeSpan> away);
    /// What that absence is worth; nothing when no offer is due.
    static std::optional<double> RewardFor(TimeSpan away);
};
