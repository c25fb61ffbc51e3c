#pragma once

#include "world/units/IGUnit.h"

/// A unit that levels up: the tree or a plant. Every 25 levels it passes a cap, which multiplies its yield.
class IGLevelUpObject : public IGUnit {
public:
    int GetLevel() const override { return UnitLevelupInfo->CurrentLevel; }
    double GetCurrentRes() const override { return UnitLevelupInfo->CurrentAcqRes; }
    int GetCurrentLevelUpCap() const { return UnitLevelupInfo->CurrentLevelCap; }
    /// The cost of the next level, before any reduction.
    double GetReqRes_Step() const { return UnitLevelupInfo->ReqRes_Step; }
    /// What the next level is charged at.
    virtual double GetLevelUpCost() const { return GetReqRes_Step(); }
    virtual bool CanLevelUp() const { return true; }
    double GetAdditionalRes() const { return UnitLevelupInfo->AdditionalRes; }

    /// Takes the record and binds its callbacks.
    void OnCreate() override;
    /// Pays for one level and gains it.
    bool OnCommand() override;
    /// Gains one level without payment. Each kind ends with this step, which tells the unlock tree and the shop.
    virtual void OnLevelUp();

    /// The same record as `GetUnitInfo`, from `OnCreate` on.
    std::shared_ptr<IGUnitLevelupInfo> UnitLevelupInfo;

protected:
    /// Counts the next cap if the level has reached it.
    bool PassLevelCap();
};
