/*
 * Ties a plant's table row and its visible Plant to the level-up steps of the base class. The row,
 * found by the record's GroupID, gives the resource to request and says whether the plant may
 * level up; without a row it may not.
 */
#include "world/units/IGFlower.h"

#include "data/tables/TableDataManager.h"
#include "economy/goals/EventCollecter.h"
#include "world/units/Plant.h"
#include "world/units/UnitCreator.h"

namespace {

const TableHeader_PlantsInfo* RowOf(const IGUnit& plant) {
    return TableDataManager::GetValueOrNull<TableHeader_PlantsInfo>(plant.GetUnitInfo()->GroupID);
}

} // namespace

void IGFlower::OnCreate() {
    IGLevelUpObject::OnCreate();
    flowerObject = Owner().Get<Plant>();
    if (flowerObject) flowerObject->OnCreate();
    if (const auto* row = RowOf(*this)) RequestResource = row->ReqResType1;
}

bool IGFlower::CanLevelUp() const {
    const auto* row = RowOf(*this);
    return row && row->IsLevelUp;
}

void IGFlower::OnLevelUp() {
    if (flowerObject) {
        flowerObject->PlayLevelUpEffect();
        flowerObject->PlayPopAnimation();
    }
    IGUnitLevelupInfo& info = *UnitLevelupInfo;
    // Going from level 9 to 10, previous is 9, and CurrentLevel is already 10 for everything that
    // follows.
    const int previous = info.CurrentLevel++;
    info.ReCalcReqRes_Step(previous, RequestResource);
    if (PassLevelCap() && flowerObject) flowerObject->PlayGradeUpEffect();
    info.ReCalcCurrentRes();
    info.ReCalcAdditionalRes();

    EventCollecter::Enqueue(Enum_CollectionEvent::FlowerLevelUp, info.CurrentLevel);
    EventCollecter::Enqueue(Enum_CollectionEvent::HighestLevelPlant, info.CurrentLevel);
    // Comes after the recalculations, so the tick is given the yield as they leave it.
    UnitCreator::Instance->UpdateickInfo(GetIndex(), info.CurrentAcqRes);
    IGLevelUpObject::OnLevelUp();
}
