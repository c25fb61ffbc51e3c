#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/common/KeyTuple.h"
#include "data/tables/TableEnums.h"

/// What all friends together contribute to one kind of bonus. Contributions are keyed by the friend's row, or by the
/// skill they improve.
class Ability {
public:
    virtual ~Ability() = default;

    /// The total as a signed percentage.
    virtual std::string ToString() const = 0;
    virtual float Coefficient() const = 0;
    virtual std::string ToString(int key) const = 0;
    /// The multiplier of one key alone; 1 when it has no contribution.
    virtual float GetTargetCoefficient(int key) const = 0;

    /// A key that is already present only counts up, and keeps its first value.
    void AddOrUpdateAbility(int friendID, float coefficient);
    void Clear() { abilities.clear(); }

protected:
    float Sum() const;
    float Sum(int key) const;

    /// Key, value, number of contributions.
    std::vector<KeyTuple<int, float, int16_t>> abilities;
};

/// Multiplies by 1 plus the contributions.
class UpAbility final : public Ability {
public:
    std::string ToString() const override;
    float Coefficient() const override { return 1 + Sum(); }
    std::string ToString(int key) const override;
    float GetTargetCoefficient(int key) const override { return 1 + Sum(key); }
};

/// Multiplies by 1 minus the contributions, down to a configured limit.
class DownAbility final : public Ability {
public:
    /// Reads the limit, once, from the configuration value named like the kind.
    explicit DownAbility(Enum_Ability type);

    std::string ToString() const override;
    float Coefficient() const override { return abilities.empty() ? 1 : 1 - GetCoefficient(); }
    std::string ToString(int key) const override;
    float GetTargetCoefficient(int key) const override { return 1 - GetCoefficient(key); }

    /// The reduction, within the limit.
    float GetCoefficient() const;
    float GetCoefficient(int key) const;

private:
    float maxDown = 1;
};
