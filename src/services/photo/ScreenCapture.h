#pragma once

#include <filesystem>
#include <string>

#include "data/tables/CommonConfig.h"
#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

class Sprite;
class TweenPlayer;
class UI_FadeInOut;
class UI_TargetComponent;

/// The photo mode: the player frames the garden with a free camera, presses the shutter, and then saves or shares. The
/// picture is taken only at that last step, with the banner in place of the buttons, and only while photo mode lasts:
/// leaving it calls off a save or share that has not taken its picture yet.
class ScreenCapture : public Component {
public:
    static inline Handle<ScreenCapture> Instance;

    void ChangeUIMode(eUIMode mode);
    /// Focuses the photo on the object and turns the camera to it.
    void SetTargetObject(Node* target);

    void OnClickCaptureButton();
    void OnClickUndoButton();
    void OnClickExitButton();
    void OnClickToneMappingButton() { ToggleEffect(UI_ToneMapping); }
    void OnClickDepthOfFieldButton() { ToggleEffect(UI_DepthOfField); }
    void OnClickSaveButton();
    void OnClickFacebookButton() { ShareWith(TableEnum_CommonConfig::FacebookPackageName); }
    void OnClickTwitterButton() { ShareWith(TableEnum_CommonConfig::TwitterPackageName); }
    void OnClickInstagramButton() { ShareWith(TableEnum_CommonConfig::InstagramPackageName); }

    /// Shown before the shutter, and after it.
    Handle<Node> CaptureBoard;
    Handle<Node> ShareBoard;
    /// Each effect is on while its node is active, so they lie outside the boards.
    Handle<UI_TargetComponent> UI_ToneMapping;
    Handle<UI_TargetComponent> UI_DepthOfField;
    Handle<Node> TargetCamera;
    Handle<TweenPlayer> FocusingPlayTween;
    Handle<TweenPlayer> ShutterPlayTween;
    Handle<UI_FadeInOut> UIFadeInOut;
    /// Lies outside what is faded.
    Handle<Node> UIBanner;
    Handle<Sprite> UIFacebookIcon;
    Handle<Sprite> UITwitterIcon;
    Handle<Sprite> UIInstagramIcon;
    eUIMode NowMode = eUIMode::AllHide;

    void OnAwake() override;
    void OnStart() override;

private:
    static void ToggleEffect(Handle<UI_TargetComponent> toggle);

    void Enter();
    void Leave();
    void ShowFramingBoard();
    void FocusOn(Node* target);
    void ShareWith(TableEnum_CommonConfig app);
    Routine TakePicture(std::filesystem::path file, bool* isWritten);
    Routine Share(std::string packageName);
    Routine Save();
};
