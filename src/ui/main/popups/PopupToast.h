#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/text/LocalLanguageManager.h"
#include "engine/scene/Component.h"

class Label;
class TweenPosition;

/// Makes a toast's text when it comes on screen, so that a toast that waited speaks the language chosen meanwhile.
using ToastText = std::function<std::string()>;

/// One line that slides in, stays a while and slides out. Its node is active meanwhile, and carries a `Panel`. The line
/// is made again when the language changes while it is on screen.
class PopupToast : public Component {
public:
    PopupToast();

    void Request(ToastText text, bool isForce);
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
    /// In the order asked. Toasts wait all the while the garden is left alone, and a race asks for two.
    std::vector<ToastText> PopupWaitList;

    void OnFixedStep() override;

private:
    void Show(ToastText text);

    ToastText shown;
    LocalLanguageManager::CountryCode shownIn = LocalLanguageManager::CountryCode::Max;
    void ShowNext();
};
