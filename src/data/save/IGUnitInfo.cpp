/*
 * Works out what a unit yields and what its next level costs, from its level, its cap steps and
 * the game's tables. SynchronizeToTable restores these amounts: it takes the base values, replays
 * the cost over the levels gained, then derives the two yields. The yields are recomputed in full
 * each time, but the cost is carried forward in ReqRes_Step, so replaying the same levels twice
 * would compound them twice.
 */
#include "data/save/IGUnitInfo.h"

#include <cmath>

#include "data/common/IGConstValue.h"
#include "data/tables/TableDataManager.h"
#include "engine/core/Log.h"

namespace {

constexpr float FALLBACK_PLANT_COEFFICIENT = 1.07f;

double PlantCostCoefficient(int plantId) {
    if (const auto* row = TableDataManager::GetValueOrNull<TableHeader_PlantsInfo>(plantId)) {
        return row->ReqResCoefficient;
    }
    Log::Warning("ReCalcReqRes_Step not found data. Plants.Index({})", plantId);
    return FALLBACK_PLANT_COEFFICIENT;
}

double TreeCostFactor(int level) {
    const auto bands = TableDataManager::Rows<TableHeader_SkyvineLevelUpCostInfo>();
    for (const TableHeader_SkyvineLevelUpCostInfo& band : bands) {
        // The upper bound lies outside the band: one from 1 to 10 covers levels 1 to 9, and level
        // 10 needs another.
        if (band.LevelMin <= level && level < band.LevelMax) return band.Value;
    }
    Log::Warning("ReCalcReqRes_Step not found data. Skyvine.Level({})", level);
    // A level that no band covers takes the factor of the last row.
    return bands.empty() ? 0 : bands.back().Value;
}

} // namespace

void IGUnitInfo::SetInfo(int uniqueIndex, int groupId, eUnitType type, std::string_view preFabName,
                         bool isOpenedFirstTime) {
    UniqueIndex = uniqueIndex;
    GroupID = groupId;
    UnitType = type;
    PreFabName = preFabName;
    IsOpenedFirstTime = isOpenedFirstTime;
}

void IGUnitInfo::SetTransform(Vec3 position, Quat rotation) {
    PosInCoord = position;
    RotInCoord = rotation;
}

void IGUnitLevelupInfo::SetUnitInfo_LevelUpObject(double startRes, double addRes, double firstCost, double yieldScale,
                                                  double costScale) {
    // The levels are reset before the two recalculations at the end, which read them.
    CurrentLevel = CurrentLevelCap = 0;
    AcqResScale_OnLevelUpCap = yieldScale;
    ReqResScale_OnLevelUp = costScale;
    StartRes = startRes;
    BaseAddRes = AcqRes_Step = addRes;
    ReqRes_Step = firstCost;
    ReCalcCurrentRes();
    ReCalcAdditionalRes();
}

void IGUnitLevelupInfo::SynchronizeToTable() {
    CurrentAcqRes = AcqRes_Step = ReqRes_Step = AdditionalRes = 0;
    if (UnitType == eUnitType::Flower) {
        if (const auto* row = TableDataManager::GetValueOrNull<TableHeader_PlantsInfo>(GroupID)) {
            StartRes = row->AcqResNumber;
            BaseAddRes = AcqRes_Step = row->BaseAddRes;
            ReqRes_Step = row->ReqResNumber1;
            ReCalcReqRes_Step(0, row->ReqResType1);
        }
    } else if (UnitType == eUnitType::Skyvine) {
        StartRes = IGConstValue::StartRes;
        BaseAddRes = AcqRes_Step = IGConstValue::Skyvine_AcqRes;
        ReqRes_Step = IGConstValue::Skyvine_ReqRes_Step;
        // The tree's first level is free and leaves the cost as it is.
        ReCalcReqRes_Step(1, Enum_ResourceType::Red);
    } else {
        return Log::Info("Invalid unitType at IGUnitLevelupInfo.SynchronizeToTable()");
    }
    ReCalcCurrentRes();
    ReCalcAdditionalRes();
}

// CurrentLevel must already be raised, and ReqRes_Step must hold the cost at `previousLevel`. For
// a plant going from level 0 to 2 with cost 100 and coefficient 1.5, Yellow adds up to 103 and
// another resource multiplies to 225. The tree uses the factor of each level it leaves.
void IGUnitLevelupInfo::ReCalcReqRes_Step(int previousLevel, Enum_ResourceType costResource) {
    if (UnitType == eUnitType::Flower) {
        const double coefficient = PlantCostCoefficient(GroupID);
        const bool isAdded = costResource == Enum_ResourceType::Yellow;
        for (int level = previousLevel; level < CurrentLevel; ++level) {
            ReqRes_Step = isAdded ? ReqRes_Step + coefficient : ReqRes_Step * coefficient;
        }
    } else if (UnitType == eUnitType::Skyvine) {
        for (int level = previousLevel; level < CurrentLevel; ++level) ReqRes_Step *= TreeCostFactor(level);
    }
}

// Level 1 without cap steps gives StartRes itself. With StartRes 10, BaseAddRes 4, level 3, one
// cap step and scale 2, the result is (10 + 4 * 2) * 2 = 36.
double IGUnitLevelupInfo::ReCalcCurrentRes() {
    const double unscaled = StartRes + BaseAddRes * (CurrentLevel - 1);
    return CurrentAcqRes = unscaled * std::pow(AcqResScale_OnLevelUpCap, CurrentLevelCap);
}

// In the same example this is 4 * 2 = 8, the step from 36 at level 3 to 44 at level 4.
double IGUnitLevelupInfo::ReCalcAdditionalRes() {
    return AdditionalRes = BaseAddRes * std::pow(AcqResScale_OnLevelUpCap, CurrentLevelCap);
}

void IGUnitSpecialInfo::SetSpecialInfo(Enum_RewardType rewardType, Enum_ResourceType resourceType, double amount) {
    RewardType = rewardType;
    ResType = resourceType;
    ResNumber = amount;
}
