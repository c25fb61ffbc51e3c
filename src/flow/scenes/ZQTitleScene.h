#pragma once

#include "engine/scene/Component.h"

class PeriodicShake;
class UI_FadeInOut;

/// Loads the tables, starts the background login, plays the title sequence and waits for a touch.
class ZQTitleScene : public Component {
public:
    /// Counts only once the prompt is shown.
    void OnClickScreen();
    /// Asks, then quits.
    void OnQuitApp();
    void QuitApp();
    void OnServerLogin();
    void CheckLocalTime();
    /// Waits a while for word of whether the device is in the European Economic Area.
    Routine AdConsent();
    void OnFadeIn() {}
    void OnFadeOut() {}

    Handle<UI_FadeInOut> Curtain;
    Handle<UI_FadeInOut> Title;
    Handle<Node> TouchToStart;
    Handle<PeriodicShake> CameraShake;
    /// The picture fades in as the curtain lifts, and out as it falls.
    float CurtainFadeInTime = 1;
    float CurtainFadeOutTime = 1;
    float TitleFadeWaitTime = 2;
    float TitleFadeOutTime = 1;
    float WaitTimeEEALocationRequest = 3;
    bool AnyKeyInput = false;

    void OnAwake() override;
    void OnStart() override;

private:
    static Routine ReportDataError();
    Routine PlayTitleSequence();
    /// Ends when the player has closed the notice, or at once when there is nothing to tell.
    static Routine TellOfUnreadableSave();

    bool hasTables = false;
};
