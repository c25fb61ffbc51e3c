/*
 * Hands requests for dialogs, toasts and panels to the components that show them, and runs the
 * busy indicator itself. Each fixed step decides whether toasts may flow and takes down an
 * indicator that has run too long. Toasts asked for while they are held back wait inside
 * `PopupToast`.
 */
#include "ui/main/popups/UI_Popup.h"

#include "data/text/LocalLanguageManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/TweenPlayer.h"
#include "flow/game/ZQGameManager.h"
#include "ui/main/UI_All.h"
#include "ui/main/menu/MainMenuUI.h"
#include "ui/main/popups/CouponPopup.h"
#include "ui/main/popups/PopupCommon.h"
#include "ui/main/popups/PopupPanels.h"
#include "ui/main/popups/PopupToast.h"

void UI_Popup::OnStart() {
    UI_PopupPanel->Owner().SetActive(true);
}

void UI_Popup::OnFixedStep() {
    const bool isReady = IsReadyForToasts();
    UI_PopupToast->SetWaiting(!isReady);
    const bool isPhoto = UI_All::Instance && UI_All::Instance->NowMode == eUIMode::ScreenCapture;
    // In other modes the panel is left as it is, so a toast already on its way can finish in
    // sight; photo mode hides it at once.
    if (isReady || isPhoto) UI_PopupToast->SetVisible(isReady);

    if (NowProgress() && Time::Unscaled() - progressStartTime > ProgressTimeoutSeconds) PlayProgressIndicator(false);
}

bool UI_Popup::IsReadyForToasts() const {
    const UI_All* screen = UI_All::Instance;
    // Both instances are tested before they are followed. An open dialog holds toasts back as
    // well.
    return ZQGameManager::Instance && ZQGameManager::Instance->EnterGame && !UI_PopupCommon->Owner().IsActive() &&
           screen && screen->NowMode == eUIMode::Clicker && screen->UI_MainMenu->IsCheckAttendance;
}

void UI_Popup::ShowPopup(std::string title, std::string desc, std::string ok, Callback callback) {
    UI_PopupCommon->Request({std::move(title), std::move(desc), std::move(ok), {}, {}, std::move(callback)});
}

void UI_Popup::ShowPopup(std::string title, std::string desc, std::string yes, std::string no, Callback callback) {
    UI_PopupCommon->Request(
        {std::move(title), std::move(desc), {}, std::move(yes), std::move(no), std::move(callback)});
}

void UI_Popup::ShowRequireInternet() {
    // The texts are fetched now, so the dialog keeps the language of the moment it was asked for.
    constexpr auto text = LocalLanguageManager::GetLocalString;
    ShowPopup(text("require_internet_title"), text("require_internet_msg"), text("answer_ok"));
}

void UI_Popup::ShowToast(ToastText text, bool isForce) {
    UI_PopupToast->Request(std::move(text), isForce);
}

void UI_Popup::ShowToast(std::string desc, bool isForce) {
    // The closure owns the text, because a waiting toast may call it long after this call has
    // returned.
    ShowToast([desc = std::move(desc)] { return desc; }, isForce);
}

void UI_Popup::PlayProgressIndicator(bool forward) {
    Log::Info("PlayProgressIndicator:{}", forward ? "True" : "False");
    if (!UI_ProgressIndicator) return;
    UI_ProgressIndicator->Owner().SetActive(forward);
    if (!forward) return;
    UI_ProgressIndicator->Play();
    // Another call with true while the indicator is shown starts the timeout afresh.
    progressStartTime = Time::Unscaled();
}

bool UI_Popup::NowProgress() const {
    return UI_ProgressIndicator && UI_ProgressIndicator->Owner().IsActive();
}

void UI_Popup::ShowOfflineReward(Enum_UserPropertyType rewardType, double rewardValue,
                                 std::function<void(double)> callback) {
    UI_PopupPanel->ShowOfflineReward(rewardType, rewardValue, std::move(callback));
}

void UI_Popup::ShowCoupon(bool isShow) {
    UI_PopupPanel->ShowCoupon(isShow);
}

void UI_Popup::SetCouponError(const std::string& errCode) {
    // A code that comes while there is no coupon dialog is dropped.
    if (UI_PopupPanel->couponDlg) UI_PopupPanel->couponDlg->SetErrCode(errCode);
}
