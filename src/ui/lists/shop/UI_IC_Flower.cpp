/*
 * Draws a plant in each tech state and handles its opening and levelling. Before the opening, the
 * figures come from the table row; afterwards they come from the levelling record that
 * `UnitCreator` holds for the plant's ID. Both purchases deduct the cost first, then act on the
 * plant, and finally ask the shop to redraw the items that use the same resource.
 */
#include "ui/lists/shop/UI_IC_Flower.h"

#include "data/common/IGConstValue.h"
#include "data/tables/TableRecords.h"
#include "data/text/ExtensionMethods.h"
#include "economy/production/CoefficientManager.h"
#include "economy/tech/TechInfo.h"
#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "flow/game/ZQGameManager.h"
#include "services/facade/APIManager.h"
#include "ui/lists/shop/UI_IC_Button.h"
#include "ui/main/UI3D_All.h"
#include "world/sound/ZQKilnSoundPlayer.h"
#include "world/units/IGShopUnit.h"
#include "world/units/UnitCreator.h"

// Row and ID are stored first because the shop model is built from them.
void UI_IC_Flower::SetStaticInfo(const TableHeader_PlantsInfo* info) {
    tableInfo = info;
    UniqueIndex = info->ID;
    TitleLocalizationKey = Format("plant_name_{0}", info->ID);
    CraeteShopPlants();
}

void UI_IC_Flower::CraeteShopPlants() {
    PlaceShopUnit(CreateShopUnit<IGShopPlants>(UniqueIndex, eUnitType::Flower, tableInfo->PreFabName));
}

bool UI_IC_Flower::IsReqResourceType(Enum_ResourceType type) const {
    return type == tableInfo->ReqResType1;
}

Vec3 UI_IC_Flower::GetPositionInTableInfo() const {
    return {tableInfo->PosX, tableInfo->PosY, tableInfo->PosZ};
}

void UI_IC_Flower::OnRefresh_Locked() {
    UI_ItemContainer::OnRefresh_Locked();
    ShowLock(ReqTech);
}

void UI_IC_Flower::OnRefresh_Unlockable() {
    UI_ItemContainer::OnRefresh_Unlockable();
    ShowUnopened();
}

void UI_IC_Flower::OnRefresh_LackedResource() {
    UI_ItemContainer::OnRefresh_LackedResource();
    ShowUnopened();
}

// Serves both states that precede the opening. No level exists yet, so the level texts are hidden,
// the bar is set to 0, and the table's base amount is shown as the gain.
void UI_IC_Flower::ShowUnopened() {
    CurrentName->SetText(LocalTitle());
    FGShade_Lock->SetActive(false);
    Description->Owner().SetActive(false);
    Level->Owner().SetActive(false);
    StepLevel->Owner().SetActive(false);
    LevelUpLockImage->SetActive(false);
    LevelUpProgressBar->SetValue(0);
    NextLevelAcqResource->SetText(Format("+{0} / ", ShownProduction(tableInfo->AcqResNumber)));
    ShowOpeningCost("ic_new_plant");
}

void UI_IC_Flower::OnRefresh_Unlocked() {
    UI_ItemContainer::OnRefresh_Unlocked();
    CurrentName->SetText(LocalTitle());
    FGShade_Lock->SetActive(false);
    // Without a record there is nothing to show beyond the name, and the remaining widgets keep
    // their last look.
    IGUnitLevelupInfo* record = Record();
    if (!record) return;

    Description->Owner().SetActive(true);
    Description->SetText(Format("{0} / ", ShownProduction(record->ReCalcCurrentRes())));
    Level->Owner().SetActive(true);
    Level->SetText(Format("Lv {0}", record->CurrentLevel));
    NextLevelAcqResource->SetText(Format("+{0} / ", ShownProduction(record->AdditionalRes)));
    if (tableInfo->IsLevelUp) {
        // The bar shows progress within the current block of levels. With a cap of 10, level 23
        // gives step 3, "3/10" and a bar at 0.3, while level 30 starts over at "0/10". The cast is
        // needed, as dividing the integers would always give 0.
        const int step = record->CurrentLevel % IGConstValue::LevelUpCap;
        ShowNextCost("ic_lv_up", PayingResource(), record->ReqRes_Step);
        StepLevel->Owner().SetActive(true);
        StepLevel->SetText(Format("{0}/{1}", step, IGConstValue::LevelUpCap));
        LevelUpProgressBar->SetValue(static_cast<float>(step) / IGConstValue::LevelUpCap);
    }
    // A plant that cannot be levelled shows the lock image in place of button and bar.
    RightSideButton->Owner().SetActive(tableInfo->IsLevelUp);
    LevelUpProgressBar->Owner().SetActive(tableInfo->IsLevelUp);
    LevelUpLockImage->SetActive(!tableInfo->IsLevelUp);
}

// The price is read once, so a refund returns exactly what was deducted. Without an opening cost,
// or with too small a balance, the press ends before anything changes.
void UI_IC_Flower::OnUnlock() {
    const RequiredResBase* cost = FirstCost();
    if (!cost) return;
    const double price = cost->Cost();
    if (!ZQGameManager::Instance->DoSubtraction(cost->Resource, price)) return;
    if (!UnitCreator::Instance->CreatePlant(UniqueIndex, tableInfo)) {
        return ZQGameManager::Instance->Refund(cost->Resource, price);
    }

    ZQKilnSoundPlayer::Instance->PlayCreateFlower();
    // The record is fetched only after the plant has been created, and its callback may be unset.
    if (const auto* record = Record(); record && record->OnLevelUpCallBack) record->OnLevelUpCallBack();
    SelectNewUnit();
    UI3D_All::Instance->CheckRefreshShopItems(cost->Resource);
    APIManager::Instance->LogEvent("UnlockPlant", "ID", std::to_string(UniqueIndex));
    AnnounceUnlock("plants_unlock_title", "plants_unlock_msg");
}

// The step's cost is deducted before the callback runs. The level itself is not touched here; that
// is left to the callback. If the balance is too small, neither sound nor tween plays.
void UI_IC_Flower::OnLevelup() {
    const IGUnitLevelupInfo* record = Record();
    if (!tableInfo->IsLevelUp || !record) return;
    const Enum_ResourceType resource = PayingResource();
    if (!ZQGameManager::Instance->DoSubtraction(resource, record->ReqRes_Step)) return;

    ZQKilnSoundPlayer::Instance->PlayLevelUpFlower();
    if (record->OnLevelUpCallBack) record->OnLevelUpCallBack();
    SetToggle();
    PlayButtonTween();
    UI3D_All::Instance->CheckRefreshShopItems(resource);
}

// Levels are paid in the resource of the opening cost. A plant without such a cost yields `None`.
Enum_ResourceType UI_IC_Flower::PayingResource() const {
    const RequiredResBase* cost = FirstCost();
    return cost ? cost->Resource : Enum_ResourceType::None;
}

// The current output, the next gain and the base amount all pass through here, so the figures on
// the row share one scale and format.
std::string UI_IC_Flower::ShownProduction(double amount) const {
    return ExtensionMethods::ToCurrencyString(CoefficientManager::GetCustomBaseTickValue(PayingResource(), amount));
}

// The cast gives null for a missing info as well as for one of another type, so callers must test
// the result.
IGUnitLevelupInfo* UI_IC_Flower::Record() const {
    return dynamic_cast<IGUnitLevelupInfo*>(UnitCreator::Instance->GetUnitInfo(UniqueIndex));
}
