/*
 * Fills the unit panel's card with a name, a description, a stat, an ability and a level-up
 * button, as far as the unit has them. SetUnit writes the first two and leaves the rest to
 * RefreshPrefab, which collects the lines by the kind of unit, hides those without text and fits
 * the card last. OnFixedStep then keeps the button in step with the wallet, using the cost that
 * ShowCommand stored.
 */
#include "ui/main/panels/UnitStatBoard.h"

#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/LocalLanguageManager.h"
#include "economy/production/CoefficientManager.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "flow/game/ZQGameManager.h"
#include "ui/lists/shop/UI_IC_Button.h"
#include "world/units/IGFriends.h"
#include "world/units/IGLevelUpObject.h"

namespace {

const std::string& Text(std::string_view key) {
    return LocalLanguageManager::GetLocalString(key);
}

const std::string& ResourceText(std::string_view keyPattern, Enum_ResourceType resource) {
    return Text(Format(keyPattern, ToLower(EnumName(resource))));
}

} // namespace

void UnitStatBoard::OnAwake() {
    for (const auto& arrow : {PrevButton, NextButton}) {
        if (auto* button = arrow->Owner().Get<Button>()) button->TintTarget = nullptr;
    }
}

void UnitStatBoard::OnFixedStep() {
    if (HoldingUnit && CommandInfo->IsActive()) ShowWallet(*HoldingUnit);
}

void UnitStatBoard::SetUnit(IGUnit* unit) {
    if (!unit) return;
    Name->SetText(unit->GetLocalName());
    Description->SetText(unit->GetLocalDesc());
    // Has to be settled before RefreshPrefab, because FitCard counts only the active children.
    Description->Owner().SetActive(!Description->Text().empty());
    RefreshPrefab(unit);
    HoldingUnit = unit;
}

void UnitStatBoard::OnCommand() {
    if (HoldingUnit) RefreshPrefab(HoldingUnit);
}

// A unit that is neither a friend nor a flower leaves both lines empty, which hides them, and can
// still get the level-up line.
void UnitStatBoard::RefreshPrefab(IGUnit* unit) {
    Line stat, ability;
    if (const auto* animal = dynamic_cast<const IGFriends*>(unit)) {
        ShowFriend(*animal, stat, ability);
    } else if (unit->IsMatchType(eUnitType::Flower)) {
        ShowPlant(*unit, stat);
    }
    const auto show = [](const Line& line, Node& node, Label& type, Label& value) {
        node.SetActive(!line.Type.empty() && !line.Value.empty());
        type.SetText(line.Type);
        value.SetText(line.Value);
    };
    show(stat, *StatInfo, *StatType, *StatValue);
    show(ability, *AbilityInfo, *AbilityType, *AbilityValue);
    ShowCommand(*unit);
    FitCard();
}

void UnitStatBoard::ShowFriend(const IGFriends& animal, Line& stat, Line& ability) {
    using enum TableEnum_CommonConfig;
    SetLook(FriendViewTopBG, FriendViewArrowLeft, FriendViewArrowRight);
    const auto* row = TableDataManager::GetValueOrNull<TableHeader_FriendsInfo>(animal.GetGroupIndex());
    // Without a table row both lines stay empty and are hidden.
    if (!row) return;
    // PowFactor is a multiplier and the line shows its gain: 1.25 reads as + 25%.
    stat = {ResourceText("{0}_pow_stat_notice", ExtensionMethods::GetFriendsPowResourceType(row->ReqResType1)),
            Format("[6BCF36]+ {0}%", RoundHalfEven((row->PowFactor - 1) * 100))};
    ability = {ExtensionMethods::ToAbilityNameString(row),
               CoefficientManager::ToStringAbility(row->AbilityType, row->AbilityValue)};
}

void UnitStatBoard::ShowPlant(const IGUnit& plant, Line& stat) {
    using enum TableEnum_CommonConfig;
    SetLook(PlantsViewTopBG, PlantViewArrowLeft, PlantViewArrowRight);
    stat = {ResourceText("{0}_tick_stat_notice", plant.RequestResource),
            Format("[FF9B1A]{0}{1}", ExtensionMethods::ToCurrencyString(plant.GetCurrentRes()), Text("per_second"))};
}

void UnitStatBoard::ShowCommand(const IGUnit& unit) {
    const auto* grower = dynamic_cast<const IGLevelUpObject*>(&unit);
    CommandInfo->SetActive(grower && grower->CanLevelUp());
    // Also keeps a null grower from being used below, since the line is active only for a unit
    // that can level up.
    if (!CommandInfo->IsActive()) return;
    // Stored so that ShowWallet needn't ask the unit at each fixed step. OnCommand renews it by
    // way of RefreshPrefab.
    levelUpCost = grower->GetLevelUpCost();
    Level->SetText(Format(Text("skyvine_level"), unit.GetLevel()));
    CommandButton->Description->SetText(Text("ic_lv_up"));
    CommandButton->SetReqResourceInfo(unit.RequestResource, levelUpCost);
    ShowWallet(unit);
}

// Passes on the share of the cost that is held: 30 of 120 gives 0.25, and 120 or more gives 1. The
// comparison comes first, so a cost of 0 counts as covered instead of being divided by.
void UnitStatBoard::ShowWallet(const IGUnit& unit) {
    const double held = ZQGameManager::Instance->GetResourceNumber(unit.RequestResource);
    CommandButton->SetActiveReqRes(held >= levelUpCost ? 1 : static_cast<float>(held / levelUpCost), false);
}

void UnitStatBoard::SetLook(TableEnum_CommonConfig header, TableEnum_CommonConfig left, TableEnum_CommonConfig right) {
    TopBG->SetSpriteName(CommonConfig::GetValue(header));
    PrevButton->SetSpriteName(CommonConfig::GetValue(left));
    NextButton->SetSpriteName(CommonConfig::GetValue(right));
}

// Each active line adds its own height and one spacing, and a hidden one adds nothing. With a bare
// height of 200, a spacing of 10 and lines of 40 and 60, the card becomes 200 + 50 + 70 = 320. It
// must run after the lines are shown or hidden.
void UnitStatBoard::FitCard() {
    float height = BareHeight;
    for (const auto& line : Lines->Owner().Children()) {
        if (line->IsActive()) height += line->Get<Widget>()->Height() + Lines->Spacing.y;
    }
    Card->SetHeight(height);
    Lines->Reposition();
}
