/*
 * Fills the board for a held unit, provided that it is an IGSkyvine. SetUnit redraws everything
 * through RefreshPrefab and then keeps the unit in HoldingUnit, from which OnFixedStep brings cost
 * and yields up to date. shownCost and shownYields remember what was last drawn, so that unchanged
 * values are not written again. The level gauge is drawn only by RefreshPrefab, which OnCommand
 * runs again for the held unit.
 */
#include "ui/main/panels/SkyvineBoard.h"

#include <utility>

#include "data/common/IGConstValue.h"
#include "data/tables/CommonConfig.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/LocalLanguageManager.h"
#include "economy/production/CoefficientManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenPlayer.h"
#include "flow/game/ZQGameManager.h"
#include "ui/lists/shop/UI_IC_Button.h"
#include "world/environment/EnvironmentManager.h"
#include "world/units/IGSkyvine.h"

namespace {

constexpr float DIMMED = 0.6f;

/// The scene puts an icon behind the slash.
std::string Rate(double amount) {
    return Format("{0} / ", ExtensionMethods::ToCurrencyString(amount));
}

} // namespace

void SkyvineBoard::OnAwake() {
    // Looks the tween up only if none is assigned yet.
    if (!ButtonTween) ButtonTween = ReqResButton->Owner().Get<TweenPlayer>();
}

void SkyvineBoard::OnEnable() {
    // Reads the game manager's tree rather than HoldingUnit, which may still be empty when the
    // board is enabled.
    if (ZQGameManager::Instance && ZQGameManager::Instance->Skyvine) ShowTitles(*ZQGameManager::Instance->Skyvine);
}

void SkyvineBoard::OnFixedStep() {
    // The cast gives null both for no unit and for a unit of another kind.
    const auto* tree = dynamic_cast<const IGSkyvine*>(HoldingUnit.Get());
    if (!tree) return;
    // Taken before ShowCost overwrites the flag, so that the button is relit only when
    // affordability has changed.
    const bool wasAffordable = CommandActiveState;
    ShowCost(*tree);
    ShowYields(*tree);
    if (CommandActiveState != wasAffordable) LightButton();
}

void SkyvineBoard::SetUnit(IGUnit* unit) {
    // A null unit is ignored, and the board keeps the one it has.
    if (!unit) return;
    RefreshPrefab(unit);
    HoldingUnit = unit;
}

void SkyvineBoard::OnCommand() {
    if (HoldingUnit) RefreshPrefab(HoldingUnit);
}

void SkyvineBoard::PlayButtonTween() {
    if (ButtonTween) ButtonTween->Play();
}

void SkyvineBoard::RefreshPrefab(IGUnit* unit) {
    const auto* tree = dynamic_cast<const IGSkyvine*>(unit);
    // A unit of another kind hides the board. SetUnit still stores it, and OnFixedStep then does
    // nothing.
    Owner().SetActive(tree != nullptr);
    if (!tree) return;

    // With a cap of 25, level 60 has gained 10 and fills the gauge to 0.4, while level 75 starts
    // again at 0.
    const int gained = tree->GetLevel() % IGConstValue::LevelUpCap;
    BonusGauge->SetFillAmount(static_cast<float>(gained) / IGConstValue::LevelUpCap);
    BonusValue->SetText(Format("{0} / {1}", gained, IGConstValue::LevelUpCap));
    ShowTitles(*tree);
    ShowCost(*tree);
    ShowYields(*tree);
    LightButton();
}

void SkyvineBoard::ShowTitles(const IGSkyvine& tree) {
    Name->SetText(tree.GetLocalName());
    Level->SetText(Format(LocalLanguageManager::GetLocalString("skyvine_level"), tree.GetLevel()));
    ReqResButton->Description->SetText(LocalLanguageManager::GetLocalString("ic_lv_up"));
}

void SkyvineBoard::ShowCost(const IGSkyvine& tree) {
    constexpr auto RED = Enum_ResourceType::Red;
    const double cost = tree.GetLevelUpCost();
    // Only the cost's text depends on the cost alone; the share below also moves with the player's
    // stock, so it is set on each call.
    if (std::exchange(shownCost, cost) != cost) ReqResButton->SetReqResourceInfo(RED, cost);
    CommandActiveState = ZQGameManager::Instance->IsEnough(RED, cost);
    // With 30 Red against a cost of 120 the share is 0.25.
    const double share = CommandActiveState ? 1 : ZQGameManager::Instance->GetResourceNumber(RED) / cost;
    ReqResButton->SetActiveReqRes(static_cast<float>(share), false);
}

void SkyvineBoard::ShowYields(const IGSkyvine& tree) {
    const bool isDay = EnvironmentManager::Instance->IsDayTime();
    // By day the tree yields Red, by night Starlight, and the tap, tick and next-level amounts all
    // follow that choice.
    const auto kind = isDay ? Enum_ResourceType::Red : Enum_ResourceType::Starlight;
    const Yields yields{kind, isDay ? CoefficientManager::RedTap() : CoefficientManager::StarlightTap(),
                        isDay ? CoefficientManager::RedTick() : CoefficientManager::StarlightTick(),
                        CoefficientManager::GetCustomBaseTapValue(kind, tree.GetAdditionalRes())};
    // The kind is stored along with the amounts, because the icons depend on it as well as the
    // texts.
    if (std::exchange(shownYields, yields) == yields) return;

    TapValue->SetText(Rate(yields.Tap));
    BottomTapValue->SetText(Rate(yields.Tap));
    BottomTickValue->SetText(Rate(yields.Tick));
    NextLevelAcqResource->SetText("+" + Rate(yields.NextLevelGain));
    // The sprite's config key is built from the kind, so each kind shown here needs an entry of
    // its own.
    for (const auto& icon : YieldIcons) icon->SetSpriteName(CommonConfig::GetValue(Format("{0}PlusSprite", kind)));
}

void SkyvineBoard::LightButton() {
    ButtonBG->Alpha = CommandActiveState ? 1 : DIMMED;
}
