#pragma once

#include <string>

#include "data/tables/TableEnums.h"
#include "engine/core/Math.h"

/// The colours and sprites that the configuration gives to each kind of reward. A missing sprite is an empty name.
struct RewardStyle {
    /// Gems, red, green, yellow and starlight: the kinds that are shown as an amount in a colour of their own.
    static bool IsAmount(Enum_RewardType kind);
    /// The resource in which hours of income are paid; any other kind is itself.
    static Enum_RewardType PaidIn(Enum_RewardType kind);
    /// White for a kind that is no amount or has no colour.
    static Color FontColor(Enum_RewardType kind);
    static const std::string& ButtonSprite(Enum_RewardType kind);
    static const std::string& PlusSprite(Enum_RewardType kind);
    static const std::string& CostSprite(Enum_RewardType kind);
};
