/*
 * Turns a press or drag into a value by its place along the track, shows it and reports changes.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"

void Slider::SetValue(float newValue) {
    // Both sides are clamped, so going from 1 to 1.2 raises no notice.
    const bool changed = std::exchange(value, Clamp01(newValue)) != Clamp01(newValue);
    Show();
    if (changed) OnChange(value);
}

void Slider::Press(Vec2 place) {
    const Rect track = Owner().Get<Widget>()->WorldRect();
    SetValue((place.x - track.Min.x) / track.Size().x);
}

void Slider::Show() {
    if (Foreground) Foreground->SetFillAmount(value);
    if (Thumb) Thumb->SetAnchors(Anchors::Pinned({value, 0.5f}, {0, 0}, Thumb->Size()));
}
