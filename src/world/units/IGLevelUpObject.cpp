/*
 * Levels a unit up for payment: `OnCommand` charges it, then fires the callback that `OnCreate`
 * bound, which reaches the concrete kind's virtual `OnLevelUp`. `OnCreate` must therefore have run
 * first.
 */
#include "world/units/IGLevelUpObject.h"

#include "data/common/IGConstValue.h"
#include "flow/game/ZQGameManager.h"
#include "ui/main/UI3D_All.h"
#include "world/sound/ZQKilnSoundPlayer.h"

void IGLevelUpObject::OnCreate() {
    UnitLevelupInfo = std::static_pointer_cast<IGUnitLevelupInfo>(UnitBasicInfo);
    // By handle, since the record outlives the unit in the save.
    UnitLevelupInfo->OnUpdateCallBack = [unit = Handle(this)] { unit->OnRefresh(); };
    UnitLevelupInfo->OnLevelUpCallBack = [unit = Handle(this)] { unit->OnLevelUp(); };
}

bool IGLevelUpObject::OnCommand() {
    // The charge is tried last, so a unit that cannot level up pays nothing.
    if (!CanLevelUp() || !ZQGameManager::Instance->DoSubtraction(RequestResource, GetLevelUpCost())) return false;
    ZQKilnSoundPlayer::Instance->PlayLevelup();
    UnitLevelupInfo->OnLevelUpCallBack();
    if (UI3D_All::Instance) UI3D_All::Instance->CheckRefreshShopItems(RequestResource);
    return true;
}

bool IGLevelUpObject::PassLevelCap() {
    // With 25 levels per cap, cap 0 is passed at level 25 and cap 1 at level 50. One call counts
    // one cap at most.
    if (GetLevel() < IGConstValue::LevelUpCap * (GetCurrentLevelUpCap() + 1)) return false;
    ++UnitLevelupInfo->CurrentLevelCap;
    return true;
}

void IGLevelUpObject::OnLevelUp() {
    AdvanceTech();
}
