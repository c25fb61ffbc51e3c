/*
 * Holds the screen layer's mode, tells its parts of each change to a visible mode, and fades the
 * layer when it crosses between hidden and visible. On fixed steps it switches between Clicker and
 * AutoHide by idle time; other modes are never hidden for idleness. Only SetCancelCommand changes
 * the mode of UI3D_All as well, so an automatic hide leaves that layer alone.
 */
#include "ui/main/UI_All.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "flow/input/ZQTouch.h"
#include "flow/tutorial/Tutorial.h"
#include "minigames/penguin/PenguinUIController.h"
#include "services/photo/ScreenCapture.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/UILayer.h"
#include "ui/main/UI_HUD.h"
#include "ui/main/controls/UI_FadeInOut.h"
#include "ui/main/menu/MainMenuUI.h"
#include "ui/main/status/UI_BuffStatus.h"
#include "ui/main/status/ZQUI_TopStatus.h"

namespace {

bool IsHidden(eUIMode mode) {
    // Relies on the enum's order: only AllHide and AutoHide come before Clicker.
    return mode < eUIMode::Clicker;
}

} // namespace

void UI_All::SetUIMode(eUIMode mode) {
    PrevMode = std::exchange(NowMode, mode);
    if (mode == PrevMode) return;
    // Returns before LastProcessTime is renewed. If AutoHide restarted the count, the next fixed
    // step would find too little idle time and show the layer again.
    if (IsHidden(mode)) return UILayer::Fade(Owner(), false);
    if (IsHidden(PrevMode)) UILayer::Fade(Owner(), true);

    // A part may change the mode again, and those after it get the new one.
    if (UI_TopStatus) UI_TopStatus->ChangeUIMode(NowMode);
    if (UI_BuffStatus) UI_BuffStatus->ChangeUIMode(NowMode);
    if (UI_MainMenu) UI_MainMenu->ChangeUIMode(NowMode);
    if (UI_Penguin) UI_Penguin->ChangeUIMode(NowMode);
    if (UI_HUD) UI_HUD->ChangeUIMode(NowMode);
    if (UI_ScreenCapture) UI_ScreenCapture->ChangeUIMode(NowMode);
    LastProcessTime = Time::Now();
}

void UI_All::SetUIMode(SubSystemManager::eSubSystem type) {
    if (const auto mode = UILayer::ModeOf(type)) SetUIMode(*mode);
}

void UI_All::EnterGame() {
    UI_Curtain->DoShow();
    // The curtain is made opaque first, so the fade has its full way to go; the tutorial is told
    // only once it has ended.
    UI_Curtain->DoFadeOut(CurtainFadeTime, [] { Tutorial::Instance->SetEnterGame(); });
}

void UI_All::EndTutorial() {
    // Only AllHide is lifted here; any other mode stays as it is.
    if (NowMode == eUIMode::AllHide) SetUIMode(eUIMode::Clicker);
    if (UI_MainMenu) UI_MainMenu->SetUI();
}

void UI_All::RefreshTopStatus() {
    if (UI_TopStatus) UI_TopStatus->ChangeUIMode(NowMode);
}

void UI_All::SetCancelCommand() {
    const auto stage = SubSystemManager::Instance->NowSystemMode;
    SetUIMode(stage);
    UI3D_All::Instance->SetUIMode(stage);
}

bool UI_All::CanOpenDescUI() const {
    return NowMode == eUIMode::Clicker || NowMode == eUIMode::AutoHide;
}

float UI_All::GetHideWaitDeltaTime() const {
    const float sinceChange = static_cast<float>(Time::Now() - LastProcessTime);
    // The more recent event counts: a mode change 8 seconds ago and a touch 2 seconds ago give 2,
    // which is under the default wait of 5.
    return ZQTouch::Instance ? std::min(sinceChange, ZQTouch::Instance->GetDeltaTime()) : sinceChange;
}

void UI_All::OnFixedStep() {
    if (NowMode != eUIMode::Clicker && NowMode != eUIMode::AutoHide) return;
    // This also brings the layer back: a touch lowers the idle time below the wait, so Clicker is
    // wanted again.
    const eUIMode wanted = GetHideWaitDeltaTime() >= AutoHideWaitTime ? eUIMode::AutoHide : eUIMode::Clicker;
    if (wanted != NowMode) SetUIMode(wanted);
}
