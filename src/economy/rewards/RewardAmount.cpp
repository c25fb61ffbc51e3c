/*
 * Converts the timed kinds from hours to an amount at the rate of the moment, so the same reward
 * can come to a different amount later.
 */
#include "economy/rewards/RewardAmount.h"

#include "economy/production/CoefficientManager.h"

double RewardAmount(Enum_RewardType type, double value) {
    // At 2 a second, 3 hours give 2 * 3 * 3600 = 21600.
    const auto hoursOf = [&](double perSecond) { return (perSecond > 0 ? perSecond : 1) * value * 60 * 60; };
    switch (type) {
        case Enum_RewardType::TimeRed: return hoursOf(CoefficientManager::RedTick());
        case Enum_RewardType::TimeYellow: return hoursOf(CoefficientManager::YellowTick());
        case Enum_RewardType::TimeStarlight: return hoursOf(CoefficientManager::StarlightTick());
        default: return value;
    }
}
