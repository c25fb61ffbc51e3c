/*
 * Runs the photo mode, from framing a view to saving or sharing the picture. `ChangeUIMode` enters
 * and leaves it, swapping input and camera each way. The shutter button only moves from the
 * framing board to the sharing board; the picture is taken when the player saves or shares. Both
 * of these run as routines through `TakePicture`, and leaving the mode stops them.
 */
#include "services/photo/ScreenCapture.h"

#include "data/common/PathBinder.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/Display.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenPlayer.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/ZQGameManager.h"
#include "flow/input/ZQUserInput.h"
#include "flow/stages/SubSystemManager.h"
#include "services/bridge/NativePlugin.h"
#include "ui/lists/rows/UI_GameLog.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/UI_All.h"
#include "ui/main/controls/UI_FadeInOut.h"
#include "ui/main/controls/UI_TargetComponent.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/sound/ZQKilnSoundPlayer.h"
#include "world/units/IGSkyvine.h"

namespace {

constexpr float FADE_SECONDS = 0.1f;
constexpr auto STORAGE = NativePlugin::NativePermission::ExternalStorageWrite;

bool IsInstalled(TableEnum_CommonConfig app) {
    return NativePlugin::Instance && NativePlugin::Instance->GetInstalledShareApps(CommonConfig::GetValue(app));
}

// Without a bridge there is no permission to ask for, so writing counts as allowed. A false result
// therefore also means that the bridge exists, which `Save` relies on.
bool MayWrite() {
    return !NativePlugin::Instance || NativePlugin::Instance->HasPermission(STORAGE);
}

void ShowGameLog(bool isShown) {
    if (UI_GameLog* log = ZQGameManager::Instance->gameLogUI) log->SetActiveUI(isShown);
}

void Tell(std::string_view titleKey, std::string_view textKey) {
    const auto text = [](std::string_view key) { return std::string(LocalLanguageManager::GetLocalString(key)); };
    UI_Popup::Instance->ShowPopup(text(titleKey), text(textKey), text("answer_ok"), {});
}

} // namespace

void ScreenCapture::OnAwake() {
    Instance = this;
    UI_ToneMapping->TargetComponent = TargetCamera->Get<ToneMapping>();
    UI_DepthOfField->TargetComponent = TargetCamera->Get<DepthOfField>();
}

void ScreenCapture::OnStart() {
    // The interface starts hidden and inactive; `Enter` has to activate it before fading it in.
    UIFadeInOut->DoHide();
    UIFadeInOut->Owner().SetActive(false);
}

void ScreenCapture::ChangeUIMode(eUIMode mode) {
    // `NowMode` is replaced before `Enter` or `Leave` runs. Setting the same mode twice does
    // neither, as both flags are then true or both false.
    const bool wasOn = std::exchange(NowMode, mode) == eUIMode::ScreenCapture;
    const bool isOn = mode == eUIMode::ScreenCapture;
    if (isOn && !wasOn) Enter();
    if (wasOn && !isOn) Leave();
}

void ScreenCapture::Enter() {
    UIFadeInOut->Owner().SetActive(true);
    UIFadeInOut->DoFadeIn(FADE_SECONDS);
    ShowFramingBoard();
    ZQUserInput::Instance->SetInputMode(eInputMode::InGame_LookAround);
    ZQCameraManager::Instance->SetCamera_LookAround(SubSystemManager::Instance->SubSystem_Clicker->GetTarget(), false);
    // Without a tree, the depth effect keeps whatever it was focused on before.
    if (const IGSkyvine* tree = ZQGameManager::Instance->Skyvine) FocusOn(tree->GetActiveModel());
    ShowGameLog(false);

    using enum TableEnum_CommonConfig;
    // Half opacity marks an app that is not installed; `ShareWith` ignores a press on it.
    UIFacebookIcon->Alpha = IsInstalled(FacebookPackageName) ? 1 : 0.5f;
    UITwitterIcon->Alpha = IsInstalled(TwitterPackageName) ? 1 : 0.5f;
    UIInstagramIcon->Alpha = IsInstalled(InstagramPackageName) ? 1 : 0.5f;
}

void ScreenCapture::Leave() {
    // A save still waiting on the permission, or a picture not yet taken, would show the garden with its menus.
    StopAllRoutines();
    // A routine stopped in the middle of `TakePicture` would otherwise leave the banner on the
    // screen.
    UIBanner->SetActive(false);
    // The effects' switches sit in the faded interface: hiding it ends the effects, and the switches keep their
    // state for the next visit.
    UIFadeInOut->DoFadeOut(FADE_SECONDS, [this] {
        // The boards are switched off only once the fade has ended, so that they fade out with the
        // rest instead of vanishing at once.
        CaptureBoard->SetActive(false);
        ShareBoard->SetActive(false);
        UIFadeInOut->Owner().SetActive(false);
    });
    ZQUserInput::Instance->SetInputMode(eInputMode::InGame_Clicker);
    SubSystemManager::Instance->Clicker_RestoreTarget();
    ShowGameLog(true);
}

void ScreenCapture::ShowFramingBoard() {
    CaptureBoard->SetActive(true);
    ShareBoard->SetActive(false);
    FocusingPlayTween->Play();
}

void ScreenCapture::FocusOn(Node* target) {
    // The cast yields null when the target is missing or is some other effect, and the focus is
    // then left alone.
    if (auto* effect = dynamic_cast<DepthOfField*>(UI_DepthOfField->TargetComponent.Get()))
        effect->FocalObject = target;
}

void ScreenCapture::SetTargetObject(Node* target) {
    // The boards stay active during the fade-out, so the mode has to be checked as well as the
    // boards.
    if (NowMode != eUIMode::ScreenCapture || (!CaptureBoard->IsActive() && !ShareBoard->IsActive())) return;
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
    FocusingPlayTween->Play();
    FocusOn(target);
    ZQCameraManager::Instance->SetCamera_LookAround(target, false);
}

// Nothing is captured yet, so the player can still change the view or go back to framing.
void ScreenCapture::OnClickCaptureButton() {
    ZQKilnSoundPlayer::Instance->PlayCameraShutter();
    CaptureBoard->SetActive(false);
    ShareBoard->SetActive(true);
    ShutterPlayTween->Play();
}

void ScreenCapture::OnClickUndoButton() {
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
    ShowFramingBoard();
}

// The mode is not changed here; the exit goes through the cancel command of both interfaces.
void ScreenCapture::OnClickExitButton() {
    UI_All::Instance->SetCancelCommand();
    UI3D_All::Instance->SetCancelCommand();
}

void ScreenCapture::ToggleEffect(Handle<UI_TargetComponent> toggle) {
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
    toggle->Owner().SetActive(!toggle->IsLive());
}

void ScreenCapture::OnClickSaveButton() {
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
    StartRoutine(Save());
}

void ScreenCapture::ShareWith(TableEnum_CommonConfig app) {
    if (!IsInstalled(app)) return;
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
    StartRoutine(Share(CommonConfig::GetValue(app)));
}

// The result comes back through `isWritten`, which must outlive the routine. Callers point it at a
// local of their own routine, which lives on while they wait.
Routine ScreenCapture::TakePicture(std::filesystem::path file, bool* isWritten) {
    UIFadeInOut->DoHide();
    UIBanner->SetActive(true);
    // Waiting for the end of the frame lets one be drawn with the banner and without the
    // interface; an earlier capture would still show the buttons.
    co_await EndOfFrame();
    const std::optional<Image> picture = Display::Capture();
    UIBanner->SetActive(false);
    if (NowMode == eUIMode::ScreenCapture) UIFadeInOut->DoShow();

    std::error_code error;
    // With an error code, a failure to create the folder does not throw. It surfaces in the next
    // step, when the file cannot be written.
    create_directories(file.parent_path(), error);
    *isWritten = picture && picture->SavePng(file);
    if (!*isWritten) Log::Error("The picture {} could not be written", file.string());
}

Routine ScreenCapture::Share(std::string packageName) {
    const std::filesystem::path file = PathBinder::ScreenCaptureSharePath();
    bool isWritten = false;
    co_await TakePicture(file, &isWritten);
    if (isWritten && NativePlugin::Instance) NativePlugin::Instance->ShareImage(file, packageName);
}

Routine ScreenCapture::Save() {
    // The request's answer is not returned here. The routine waits one real second, then for as
    // long as the app is paused, and only then checks the permission again.
    if (!MayWrite()) {
        NativePlugin::Instance->RequestPermission(STORAGE);
        co_await RealSeconds(1);
        while (ZQGameManager::Instance->AppPause) co_await NextFrame();
    }
    // A permission still missing ends the save with a message, before the interface is hidden or a
    // picture taken.
    if (!MayWrite()) co_return Tell("no_permission_title", "no_permission_msg");

    const std::filesystem::path file = PathBinder::ScreenCaptureSavePath();
    bool isWritten = false;
    co_await TakePicture(file, &isWritten);
    if (!isWritten) co_return;
    // The gallery is told only after the file exists, and the player sees the success message only
    // for a written picture.
    if (NativePlugin::Instance) NativePlugin::Instance->RefreshGallery(file);
    Tell("saved_image_title", "saved_image_msg");
}
