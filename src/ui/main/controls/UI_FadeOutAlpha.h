#pragma once

#include "engine/scene/Component.h"

class Panel;

/// Fades its node's panel out while the player leaves the screen alone, and in again at the next press.
class UI_FadeOutAlpha : public Component {
public:
    enum class ePanelState { Show, FadeOut, Hide, FadeIn };

    void DoShow();
    void DoHide();
    void DoFadeIn(float seconds) { StartFade(ePanelState::FadeIn, seconds); }
    void DoFadeOut(float seconds) { StartFade(ePanelState::FadeOut, seconds); }

    ePanelState FadeOutMode = ePanelState::Show;
    /// Alpha per second.
    float FadeInOutSpeed = 1;
    float WaitTimeForFadeOut = 3;
    Handle<::Panel> Panel;

    void OnAwake() override;
    void OnFixedStep() override;

private:
    void StartFade(ePanelState mode, float seconds);
};
