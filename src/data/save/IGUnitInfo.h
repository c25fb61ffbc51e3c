#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/tables/TableEnums.h"
#include "engine/core/Math.h"

/// All that is remembered of one unit of the garden. The unit and the save share the record.
struct IGUnitInfo {
    virtual ~IGUnitInfo() = default;

    void SetInfo(int uniqueIndex, int groupId, eUnitType type, std::string_view preFabName, bool isOpenedFirstTime);
    void SetTransform(Vec3 position, Quat rotation);
    /// Rebuilds the fields that are not saved.
    virtual void SynchronizeToTable() {}

    int UniqueIndex = 0;
    eUnitType UnitType = eUnitType::Skyvine;
    int GroupID = 0; ///< The ID of the unit's table row.
    std::string PreFabName;
    Vec3 PosInCoord{0}; ///< Local to the ground.
    Quat RotInCoord = NO_ROTATION;
    float SpeedFactor = 0;
    bool IsOpenedFirstTime = false;
};

/// The record of the tree or a plant, with the formulas of its yield and cost.
struct IGUnitLevelupInfo : IGUnitInfo {
    /// Fills a new record, at level 0.
    void SetUnitInfo_LevelUpObject(double startRes, double addRes, double firstCost, double yieldScale,
                                   double costScale);
    void SynchronizeToTable() override;
    /// Advances the cost over the levels from `previousLevel` up to the current one.
    void ReCalcReqRes_Step(int previousLevel, Enum_ResourceType costResource);
    double ReCalcCurrentRes();
    double ReCalcAdditionalRes();

    int CurrentLevel = 0;
    int CurrentLevelCap = 0; ///< Cap steps passed.
    double AcqResScale_OnLevelUpCap = 0;
    double ReqResScale_OnLevelUp = 0;

    // Not saved.
    double CurrentAcqRes = 0; ///< The tree's tap base, or a plant's amount per tick.
    double AcqRes_Step = 0;
    double ReqRes_Step = 0;   ///< The cost of the next level, before any reduction.
    double AdditionalRes = 0; ///< The yield of one more level at the current cap.
    double StartRes = 0;
    double BaseAddRes = 0;
    std::function<void()> OnUpdateCallBack;
    std::function<void()> OnLevelUpCallBack; ///< Performs one level-up without payment.
};

/// The record of a friend.
struct IGUnitCollectInfo : IGUnitInfo {
    int GetGroupIndex() const { return GroupIndex; }
    void SetGroupIndex(int index) { GroupIndex = index; }

    int GroupIndex = 0;
};

/// The record of a treasure.
struct IGUnitSpecialInfo : IGUnitInfo {
    void SetSpecialInfo(Enum_RewardType rewardType, Enum_ResourceType resourceType, double amount);

    Enum_RewardType RewardType{};
    Enum_ResourceType ResType{};
    double ResNumber = 0;
};
