#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"

class Label;
class TweenPosition;

/// One line that slides in, stays a while and slides out. Its node is active meanwhile, and carries a `Panel`.
class PopupToast : public Component {
public:
    void Request(std::string text, bool isForce);
    /// Holds new toasts back or lets them flow again. One that is on screen finishes either way.
    void SetWaiting(bool value);
    void SetVisible(bool value);

    Handle<Label> Description;
    /// From the hidden place to the shown one.
    Handle<TweenPosition> PlayTween;
    /// How long a toast stays, unscaled.
    float TimeoutSeconds = 2.5f;
    double PlayStartTime = 0;
    bool IsShown = false;
    bool IsWaiting = true;
    std::deque<std::string> PopupWaitList;

    void OnFixedStep() override;

private:
    void Show(const std::string& text);
    void ShowNext();
};
