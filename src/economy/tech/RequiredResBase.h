#pragma once

#include "data/tables/TableEnums.h"

/// One cost of opening a tech: the table's amount as it stands.
class RequiredResBase {
public:
    RequiredResBase(Enum_ResourceType resource, double cost) : Resource(resource), cost(cost) {}
    virtual ~RequiredResBase() = default;

    /// The price at this moment.
    virtual double Cost() const { return cost; }
    virtual void SetCost(double value) { cost = value; }

    Enum_ResourceType Resource;

protected:
    double cost;
};

/// A plant's cost, lowered by the friends' ability.
class RequiredResPlant final : public RequiredResBase {
public:
    using RequiredResBase::RequiredResBase;
    double Cost() const override;
};

/// A friend's cost: the table's amount if it has one, otherwise the price of the next friend for that resource.
class RequiredResFriend final : public RequiredResBase {
public:
    using RequiredResBase::RequiredResBase;
    double Cost() const override;
};
