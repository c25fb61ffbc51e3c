#pragma once

#include <functional>

#include "engine/scene/Component.h"

class Widget;

/// Fades a panel or widget in fixed steps. A new fade replaces the pending callback; 0 seconds fades in one second.
class UI_FadeInOut : public Component {
public:
    enum class eAlphaState { Show, FadeOut, Hide, FadeIn };

    /// Active and opaque at once.
    void DoShow();
    /// Transparent at once, but still active.
    void DoHide();
    /// The caller activates the node first.
    void DoFadeIn(float seconds, std::function<void()> callback = {}) { DoFade(true, seconds, std::move(callback)); }
    void DoFadeOut(float seconds, std::function<void()> callback = {}) { DoFade(false, seconds, std::move(callback)); }
    void DoFade(bool isFadeIn, float seconds, std::function<void()> callback = {});

    eAlphaState State = eAlphaState::Show;
    /// Null means the widget on its own node.
    Handle<Widget> Target;
    /// Alpha per second.
    float FadeInOutSpeed = 1.6f;
    std::function<void()> CompleteCallBack;

    void OnFixedStep() override;

private:
    float& Alpha();
};
