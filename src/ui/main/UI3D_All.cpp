/*
 * Keeps the current and previous mode of the panel layer and passes each real change on to the
 * panels in a fixed order, fading the whole layer only when AllHide is entered or left. The other
 * methods forward a call to one panel if it is set. Cancelling does not touch the mode here: it
 * goes to SubSystemManager, and the two release methods end with it after their panel has let go
 * of its unit.
 */
#include "ui/main/UI3D_All.h"

#include "engine/input/Screen.h"
#include "engine/scene/Node.h"
#include "ui/lists/shop/ShopPanel.h"
#include "ui/main/UILayer.h"
#include "ui/main/panels/SkyvinePanel.h"
#include "ui/main/panels/StatPanel.h"
#include "ui/main/panels/TreasureStatPanel.h"
#include "ui/main/panels/UnitStatPanel.h"
#include "world/sound/ZQKilnSoundPlayer.h"

void UI3D_All::OnAwake() {
    Instance = this;
    OriginalPosLocal = Owner().LocalPosition();
}

bool UI3D_All::SetUIMode(eUIMode mode) {
    // A repeated mode also lands in PrevMode: after Clicker is set twice, both fields hold Clicker
    // and nothing is faded or told.
    PrevMode = std::exchange(NowMode, mode);
    if (mode == PrevMode) return false;
    if (mode == eUIMode::AllHide) {
        // The panels are not told of AllHide. They hear again with the next different mode, which
        // also fades the layer back in.
        UILayer::Fade(Owner(), false);
        return true;
    }
    if (PrevMode == eUIMode::AllHide) UILayer::Fade(Owner(), true);

    // A panel's close callback may change the mode again, and those after it get the new one.
    if (UI_SkyvinePanel) UI_SkyvinePanel->ChangeUIMode(NowMode);
    if (UI_StatPanel) UI_StatPanel->ChangeUIMode(NowMode);
    if (UI_UnitStatPanel) UI_UnitStatPanel->ChangeUIMode(NowMode);
    if (UI_TreasurePanel) UI_TreasurePanel->ChangeUIMode(NowMode);
    if (UI_ShopPanel) UI_ShopPanel->ChangeUIMode(NowMode);
    return true;
}

bool UI3D_All::SetUIMode(SubSystemManager::eSubSystem type) {
    const auto mode = UILayer::ModeOf(type);
    // A stage without a mode gives false, just like a mode that did not change.
    return mode && SetUIMode(*mode);
}

bool UI3D_All::CanOpenDescUI() const {
    return NowMode == eUIMode::Clicker || NowMode == eUIMode::AutoHide;
}

void UI3D_All::SetCancelCommand() {
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
    SubSystemManager::Instance->OnCancelUISubSystem();
}

void UI3D_All::SetPositionByCurrentResRatio() {
    // Of the resolution that the 3D view is drawn at, not of the window.
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // The first limit that the ratio falls below decides: 1024 x 768 (1.33) shifts by 320, 1280 x
    // 800 (1.6) by 180, and 1920 x 1080 (just under 1.778) still by 120.
    const float shift = ratio < 1.5f ? 320 : ratio < 1.68f ? 180 : ratio < 1.78f ? 120 : 0;
    // Starts from the position stored in OnAwake, not from the present one, so that repeated calls
    // do not add up.
    Owner().SetLocalPosition(OriginalPosLocal - Vec3(shift, 0, 0));
}

void UI3D_All::InitSkyvine(IGSkyvine* skyvine) {
    if (UI_SkyvinePanel) UI_SkyvinePanel->SetUnit(skyvine);
    if (UI_ShopPanel) UI_ShopPanel->Initialize();
}

void UI3D_All::RefreshSkillView() {
    if (UI_SkyvinePanel) UI_SkyvinePanel->RefreshSkillView();
}

void UI3D_All::RefreshSkillView(const TableHeader_SkillInfo* info) {
    if (UI_SkyvinePanel) UI_SkyvinePanel->RefreshSkillView(info);
}

void UI3D_All::SetLookAroundUnit(IGUnit* unit, std::function<void()> onCloseCallback) {
    if (UI_UnitStatPanel) UI_UnitStatPanel->SetUnit(unit, std::move(onCloseCallback));
}

void UI3D_All::ReleaseLookAroundUnit() {
    if (UI_UnitStatPanel) UI_UnitStatPanel->SetReleaseUnit();
    SetCancelCommand();
}

void UI3D_All::SetTreasureUnit(IGUnit* unit, std::function<void()> onCloseCallback) {
    if (UI_TreasurePanel) UI_TreasurePanel->SetUnit(unit, std::move(onCloseCallback));
}

void UI3D_All::ReleaseTreasureUnit() {
    if (UI_TreasurePanel) UI_TreasurePanel->SetReleaseUnit();
    SetCancelCommand();
}

void UI3D_All::CheckRefreshShopItems(Enum_ResourceType type) {
    if (UI_ShopPanel) UI_ShopPanel->CheckRefreshItems(type);
}

void UI3D_All::ForceRefreshShopItems() {
    if (UI_ShopPanel) UI_ShopPanel->ForceRefreshItems();
}

void UI3D_All::RefreshShopItems(std::span<TechBase* const> techs) {
    if (UI_ShopPanel) UI_ShopPanel->RefreshItems(techs);
}

void UI3D_All::UpgradePlant(int count) {
    // UpgradePlants hands back a routine, which runs on this component.
    if (UI_ShopPanel) StartRoutine(UI_ShopPanel->UpgradePlants(count));
}
