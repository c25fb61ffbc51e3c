/*
 * Runs one toast at a time, driven by the progress of its tween. `Show` starts the slide in;
 * `OnFixedStep` notes the arrival, reverses the tween after the timeout and, once it is back at 0,
 * calls `ShowNext`, which takes the oldest waiting text or switches the node off.
 */
#include "ui/main/popups/PopupToast.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Tween.h"

namespace {

/// Those of some hours of races in a garden left alone, so that the list need not grow meanwhile.
constexpr size_t WAITING_ROOM = 64;

} // namespace

PopupToast::PopupToast() {
    PopupWaitList.reserve(WAITING_ROOM);
}

void PopupToast::Request(ToastText text, bool isForce) {
    if (IsWaiting || (Owner().IsActive() && !isForce)) return PopupWaitList.push_back(std::move(text));
    Show(std::move(text));
}

// Only the step from true to false starts a waiting toast, so repeating a value has no effect.
void PopupToast::SetWaiting(bool value) {
    // An active toast takes the next one by itself.
    if (std::exchange(IsWaiting, value) && !value && !Owner().IsActive()) ShowNext();
}

void PopupToast::SetVisible(bool value) {
    Owner().Get<Panel>()->SetEnabled(value);
}

void PopupToast::OnFixedStep() {
    // `shown` is empty until the first `Show`, and calling an empty `std::function` throws.
    if (shown && shownIn != LocalLanguageManager::SelectCode) {
        shownIn = LocalLanguageManager::SelectCode;
        Description->SetText(shown());
    }
    const float progress = PlayTween->Progress();
    if (!IsShown) {
        IsShown = progress == 1;
        if (IsShown) PlayStartTime = Time::Unscaled();
    } else if (progress == 0) {
        ShowNext();
    } else if (progress == 1 && Time::Unscaled() - PlayStartTime > TimeoutSeconds) {
        PlayTween->PlayReverse();
    }
}

void PopupToast::Show(ToastText text) {
    shown = std::move(text);
    shownIn = LocalLanguageManager::SelectCode;
    Description->SetText(shown());
    // A forced toast may arrive at progress 1; clearing this restarts the timer, so the new text
    // gets its full time.
    IsShown = false;
    PlayTween->PlayForward();
    Owner().SetActive(true);
}

void PopupToast::ShowNext() {
    if (IsWaiting || PopupWaitList.empty()) return Owner().SetActive(false);
    Show(std::move(PopupWaitList.front()));
    PopupWaitList.erase(PopupWaitList.begin());
}
