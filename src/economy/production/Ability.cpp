/*
 * Keeps each key's value with a count and sums value times count. Raising kinds add that sum to 1,
 * lowering kinds first cap it at their limit and then subtract it, and both can print the result
 * as a percentage.
 */
#include "economy/production/Ability.h"

#include <algorithm>
#include <cmath>

#include "data/tables/CommonConfig.h"
#include "engine/core/Format.h"

namespace {

// Takes a whole multiplier, so 1.25 gives "+25%", whereas `Lowered` takes the bare reduction and
// turns 0.25 into "-25%".
std::string Raised(float multiplier) {
    return Format("+{0:G5}%", std::abs(1 - multiplier) * 100);
}

std::string Lowered(float reduction) {
    return Format("-{0:G5}%", std::abs(reduction) * 100);
}

} // namespace

void Ability::AddOrUpdateAbility(int friendID, float coefficient) {
    for (auto& entry : abilities) {
        if (entry.Key != friendID) continue;
        ++entry.Item2;
        return;
    }
    abilities.push_back({friendID, coefficient, 1});
}

float Ability::Sum() const {
    float sum = 0;
    for (const auto& entry : abilities) sum += entry.Item1 * entry.Item2;
    return sum;
}

float Ability::Sum(int key) const {
    for (const auto& entry : abilities) {
        if (entry.Key == key) return entry.Item1 * entry.Item2;
    }
    return 0;
}

std::string UpAbility::ToString() const {
    return Raised(Coefficient());
}

std::string UpAbility::ToString(int key) const {
    return Raised(GetTargetCoefficient(key));
}

DownAbility::DownAbility(Enum_Ability type) {
    // A kind without a configuration key of the same name keeps the limit of 1, a reduction of
    // 100%.
    if (const auto key = ParseEnum<TableEnum_CommonConfig>(EnumName(type))) {
        maxDown = CommonConfig::GetValue<float>(*key);
    }
}

std::string DownAbility::ToString() const {
    return Lowered(GetCoefficient());
}

std::string DownAbility::ToString(int key) const {
    return Lowered(GetCoefficient(key));
}

float DownAbility::GetCoefficient() const {
    return std::min(Sum(), maxDown);
}

float DownAbility::GetCoefficient(int key) const {
    return std::min(Sum(key), maxDown);
}
