/*
 * Turns touches into handler calls and into a look made of a tint and a squash. Hover, Press and
 * Release set the flags, and ShowState picks the colour and starts Spring towards the matching
 * depth. `depth` outlives each routine, so a new spring goes on from where the last one stopped.
 */
#include "engine/widgets/Button.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"

namespace {

// Negative, so the widget swells a little under the pointer instead of giving way.
constexpr float HOVER_DEPTH = -0.35f;
constexpr float STIFFNESS = 900;
// Critical damping would be 2 * sqrt(900) = 60; at 24 the spring overshoots before it rests.
constexpr float DAMPING = 24;
/// The spring is stable only in short steps.
constexpr float LONGEST_STEP = 1 / 50.0f;

} // namespace

void Button::SetNormalSprite(std::string_view name) {
    if (Sprite* sprite = (TintTarget ? TintTarget->Owner() : Owner()).Get<Sprite>()) sprite->SetSpriteName(name);
}

void Button::Hover(bool over) {
    hovered = over;
    ShowState();
}

void Button::Press(Vec2) {
    pressed = true;
    ShowState();
    OnPress();
}

void Button::Drag(Vec2, Vec2 delta) {
    OnDrag(delta);
}

void Button::Release(bool clicked) {
    // OnDisable may have ended the press already; the exchange keeps OnRelease to one call a
    // press.
    if (!std::exchange(pressed, false)) return;
    ShowState();
    OnRelease();
    // An OnRelease handler may have disabled the button, and then no click follows.
    if (clicked && IsLive()) Click();
}

void Button::OnEnable() {
    if (TintTarget) TintTarget->Tint = NormalColor;
}

void Button::OnDisable() {
    StopAllRoutines();
    hovered = false;
    depth = 0;
    if (Widget* widget = Owner().Get<Widget>()) widget->Squash = Vec2(1);
    if (TintTarget) TintTarget->Tint = DisabledColor;
    if (std::exchange(pressed, false)) OnRelease();
}

void Button::ShowState() {
    if (!IsLive()) return;
    if (TintTarget) TintTarget->Tint = pressed ? PressedColor : hovered ? HoverColor : NormalColor;
    if (SquashDepth == 0) return;
    // Two springs at once would both move `depth`.
    StopAllRoutines();
    StartRoutine(Spring(pressed ? 1 : hovered ? HOVER_DEPTH : 0));
}

Routine Button::Spring(float goal) {
    for (float speed = 0; Widget* widget = Owner().Get<Widget>(); co_await NextFrame()) {
        const float step = std::min(Time::UnscaledDelta(), LONGEST_STEP);
        // From rest towards 1, a step of 0.02 gives speed 18 and depth 0.36.
        speed += ((goal - depth) * STIFFNESS - speed * DAMPING) * step;
        depth += speed * step;
        const bool rests = std::abs(goal - depth) < 0.01f && std::abs(speed) < 0.2f;
        if (rests) depth = goal;
        // Fully pressed with a SquashDepth of 8, a widget of 160 by 80 is scaled by 0.965 and
        // 0.88. The floor of 64 keeps small widgets from collapsing.
        widget->Squash = 1.0f - depth * SquashDepth * Vec2(0.7f, 1.2f) / glm::max(widget->Size(), 64.0f);
        if (rests) break;
    }
}
