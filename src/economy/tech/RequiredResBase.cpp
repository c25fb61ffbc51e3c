/*
 * Prices plants and friends at the moment of asking, so a cost can change between calls.
 */
#include "economy/tech/RequiredResBase.h"

#include <cmath>

#include "economy/production/CoefficientManager.h"
#include "flow/game/ZQGameManager.h"

double RequiredResPlant::Cost() const {
    return cost * CoefficientManager::GetAbilityCoefficient(Enum_Ability::PlantCostDown);
}

double RequiredResFriend::Cost() const {
    if (cost > 0) return cost;
    const double price = ZQGameManager::Instance->ReCalcFriendsCost(Resource);
    // No comparison with NaN succeeds, so the friend could never be afforded.
    return std::isnan(price) ? 0 : price;
}
