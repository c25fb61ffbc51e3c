#pragma once

#include "world/units/IGUnit.h"

/// Something to find in the garden. It pays once, is removed by its panel, and is back at the next start.
class IGTreasure : public IGUnit {
public:
    static bool IsCollectable(Enum_ResourceType type);

    std::string GetLocalName() const override { return LocalText("treasure_name_{0}", GetIndex()); }
    std::string GetLocalDesc() const override { return LocalText("treasure_desc_{0}", GetIndex()); }
    Enum_ResourceType GetTRResType() const { return unitSpecialInfo->ResType; }
    /// Before any multiplier.
    double GetTRResNumber() const { return unitSpecialInfo->ResNumber; }
    /// What collecting it now would pay: red and starlight rewards count in taps.
    double GetRewardAmount() const;

    void OnCreate() override;
    /// Pays. False for a resource that cannot be collected.
    bool OnCommand() override;

private:
    std::shared_ptr<IGUnitSpecialInfo> unitSpecialInfo;
};
