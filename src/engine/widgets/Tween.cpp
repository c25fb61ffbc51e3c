/*
 * Moves a progress between 0 and 1, bends it through a curve and lets the subclass write the
 * factor to its node. Starting and stepping both go through SetProgress, so the property is
 * written at once, even when a delay follows.
 */
#include "engine/widgets/Tween.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"

namespace {

float Eased(Ease curve, float t) {
    // Answers the ends exactly, since rounding would leave, for example, the sine of PI slightly
    // off 0.
    if (t == 0 || t == 1) return curve == Ease::Pulse ? 0 : t;
    const float left = 1 - t;
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        // Passes 1 once `left` is below about 0.63: t = 0.6 gives roughly 1.1.
        case Ease::Back: return 1 - left * left * (2.7f * left - 1.7f);
        case Ease::Bounce: return 1 - left * left * std::abs(std::cos(t * t * 3.5f * PI));
        case Ease::Pulse: return std::sin((1 - left * left) * PI);
    }
    return t;
}

} // namespace

void Tween::Play(bool forward) {
    forwards = forward;
    waited = 0;
    SetProgress(progress);
    SetEnabled(true);
}

void Tween::Restart() {
    progress = 0;
    PlayForward();
}

void Tween::SetProgress(float value) {
    progress = Clamp01(value);
    Apply(Eased(Curve, progress));
}

void Tween::OnFrame() {
    // Holds only at the very beginning, so resuming midway does not wait, and later rounds do not
    // wait again.
    if (forwards && progress == 0 && waited < Delay) {
        waited += Time::UnscaledDelta();
        return;
    }
    // A duration of NaN arrives at once, like none, rather than never.
    const float quotient = Time::UnscaledDelta() / Duration;
    const float step = Duration > 0 && std::isfinite(quotient) ? quotient : 1;
    const float next = progress + (forwards ? step : -step);
    const bool arrived = forwards ? next >= 1 : next <= 0;
    SetProgress(Repeat == Style::Loop ? ::Repeat(next, 1) : next);
    if (!arrived) return;
    if (Repeat == Style::PingPong) forwards = !forwards;
    if (Repeat != Style::Once) return;
    // Stopping first lets a handler of OnFinished play the tween again without being switched off
    // afterwards.
    Stop();
    OnFinished();
}

void TweenPosition::Apply(float factor) {
    Owner().SetLocalPosition(Blend(factor));
}

void TweenScale::Apply(float factor) {
    Owner().SetLocalScale(Blend(factor));
}

void TweenRotation::Apply(float factor) {
    Owner().SetLocalRotation(Euler(Blend(factor)));
}

void TweenAlpha::Apply(float factor) {
    if (Widget* widget = Owner().Get<Widget>()) widget->Alpha = Clamp01(Blend(factor));
}

void TweenColor::Apply(float factor) {
    if (Widget* widget = Owner().Get<Widget>()) widget->Tint = Blend(factor);
}
