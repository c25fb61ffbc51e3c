#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// Fades a panel or widget in fixed steps. A new fade replaces the pending callback; 0 seconds fades in one second.
class UI_FadeInOut : public Component {
public:
    enum class eAlphaState { Show, FadeOut, Hide, FadeIn };

    /// Active and opaque at once.
    void DoShow();
    /// Transparent at once, but still active.
    void DoHide();
    /// The caller activates the node first.
    void DoFadeIn(float seconds, std::function<void()> callback = {});
    void DoFadeOut(float seconds, std::function<void()> callback = {});
};
