/*
 * Moves a widget's alpha towards 0 or 1 on fixed steps, then settles in Hide or Show and runs the
 * callback. Calling DoShow or DoHide during a fade stops it without running the callback.
 */
#include "ui/main/controls/UI_FadeInOut.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"

void UI_FadeInOut::DoShow() {
    Owner().SetActive(true);
    Alpha() = 1;
    State = eAlphaState::Show;
}

void UI_FadeInOut::DoHide() {
    Alpha() = 0;
    State = eAlphaState::Hide;
}

void UI_FadeInOut::DoFade(bool isFadeIn, float seconds, std::function<void()> callback) {
    State = isFadeIn ? eAlphaState::FadeIn : eAlphaState::FadeOut;
    // Alpha per second: 0.5 seconds gives 2.
    FadeInOutSpeed = seconds == 0 ? 1 : 1 / seconds;
    CompleteCallBack = std::move(callback);
}

void UI_FadeInOut::OnFixedStep() {
    if (State != eAlphaState::FadeIn && State != eAlphaState::FadeOut) return;
    const bool isFadeIn = State == eAlphaState::FadeIn;
    const float goal = isFadeIn ? 1 : 0;
    Alpha() = MoveTowards(Alpha(), goal, Time::FIXED_STEP * FadeInOutSpeed);
    if (Alpha() != goal) return;
    isFadeIn ? DoShow() : DoHide();
    // Emptied before the call, so that a callback may start a new fade and its own callback is
    // kept.
    if (const auto callback = std::exchange(CompleteCallBack, nullptr)) callback();
}

// Looked up on use, since a fader that starts inactive is told to show before it wakes.
float& UI_FadeInOut::Alpha() {
    if (!Target) Target = Owner().Get<Widget>();
    return Target->Alpha;
}
