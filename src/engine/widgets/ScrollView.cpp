/*
 * Scrolls content by changing its local height, with `offset` counting units down from the top.
 * `Press`, `Drag`, `Wheel` and `ScrollTo` set the offset and speed, and the routine `Move` carries
 * the motion on from frame to frame until it rests. `Measure` finds the range from the content's
 * widgets, and has to run before anything clamps to it. Changes of the offset go through
 * `SetOffset`, which places the content and the thumb together.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"

namespace {

// Rates of decay, per second.
constexpr float FRICTION = 4;
// Beyond an end a glide dies away faster, so that the spring soon wins.
constexpr float END_FRICTION = 30;
constexpr float SPRING = 14;
constexpr float SPEED_SMOOTHING = 25;

// In units a second; a slower glide counts as finished.
constexpr float RESTING_SPEED = 12;
constexpr float WHEEL_NOTCH = 160;
/// The share of a drag that moves the content beyond an end.
constexpr float OVERDRAG = 0.35f;
constexpr float SHORTEST_THUMB = 56;

/// Adds the outermost active widgets at or under a node. It works from local poses, since the view may be scaled to
/// nothing while it opens.
void IncludeWidgets(std::optional<Rect>& bounds, const Node& node, const Mat4& parentToContent) {
    if (!node.IsActive()) return;
    const Mat4 toContent = parentToContent * Compose(node.LocalPosition(), NO_ROTATION, Vec3(1));
    if (const Widget* widget = node.Get<Widget>(); widget && widget->LocalRect().Size().y > 0) {
        const Rect area = widget->LocalRect().Transformed(toContent);
        bounds = bounds.value_or(area).Union(area);
        // What lies under a measured widget is not looked at, even if it sticks out.
        return;
    }
    for (int i = 0; i < node.ChildCount(); ++i) IncludeWidgets(bounds, node.Child(i), toContent);
}

/// Where a widget under the view lies in the view's own space.
Rect RectWithin(const Widget& widget, const Node& view) {
    Vec2 shift(0);
    for (const Node* node = &widget.Owner(); node && node != &view; node = node->Parent()) {
        // Adding up positions ignores any scale or rotation on the way.
        shift += Vec2(node->LocalPosition());
    }
    return {widget.LocalRect().Min + shift, widget.LocalRect().Max + shift};
}

} // namespace

bool ScrollView::IsVisible(const Widget& widget) const {
    const Widget* view = Owner().Get<Widget>();
    return view && view->LocalRect().Overlaps(RectWithin(widget, Owner()));
}

void ScrollView::Measure() {
    const Widget* view = Owner().Get<Widget>();
    if (!view || !Content) return;
    std::optional<Rect> bounds;
    for (int i = 0; i < Content->ChildCount(); ++i) IncludeWidgets(bounds, Content->Child(i), Mat4(1));
    const Rect reach = bounds.value_or(Rect()).Grown({0, Padding});
    // Content 900 high with a padding of 8 reaches 916, so a view of 400 can scroll by 516.
    // Content that fits gives 0.
    range = std::max(reach.Size().y - view->Height(), 0.0f);
    restingY = view->LocalRect().Max.y - reach.Max.y;
    // While moving, the offset may lie beyond an end, and clamping it would cut the spring short.
    SetOffset(moving ? offset : Clamp(offset, 0, range));
}

void ScrollView::ScrollTo(float target) {
    Measure();
    speed = 0;
    SetOffset(Clamp(target, 0, range));
    BeginMoving();
}

void ScrollView::Reveal(const Widget& widget) {
    Measure();
    const Rect view = Owner().Get<Widget>()->LocalRect();
    const Rect wanted = RectWithin(widget, Owner()).Grown({0, Padding});
    // A widget whose padded bottom lies 50 below the view adds 50 to the offset; one that sticks
    // out above takes away instead.
    ScrollTo(offset + std::max(view.Min.y - wanted.Min.y, 0.0f) - std::max(wanted.Max.y - view.Max.y, 0.0f));
}

void ScrollView::Wheel(float notches) {
    Measure();
    // A glide covers its speed divided by the friction; this one is to end within the range.
    const float target = Clamp(offset + speed / FRICTION - notches * WHEEL_NOTCH, 0, range);
    // Half the way is jumped and the rest glided: for 160 units, the jump is 80 and the speed 80 *
    // 4 = 320, which friction brings to rest after another 80.
    const float jump = (target - offset) / 2;
    speed = jump * FRICTION;
    SetOffset(offset + jump);
    BeginMoving();
}

void ScrollView::Press(Vec2) {
    held = true;
    speed = dragged = 0;
    Measure();
}

void ScrollView::Drag(Vec2, Vec2 delta) {
    // Beyond an end, a drag of 20 moves the content by 7.
    const float units = delta.y * (Overshoot() == 0 ? 1 : OVERDRAG);
    dragged += units;
    SetOffset(offset + units);
    BeginMoving();
}

void ScrollView::Release(bool) {
    held = false;
}

void ScrollView::OnDisable() {
    StopAllRoutines();
    held = false;
    // `Move` was just stopped and can no longer spring back, so the content is put within its
    // range at once.
    SetOffset(offset - Overshoot());
    StopMoving();
}

void ScrollView::BeginMoving() {
    // `moving` lets one `Move` run at a time; a view that is not live leaves it unset.
    if (!IsLive() || std::exchange(moving, true)) return;
    StartRoutine(Move());
    OnDragStarted();
}

void ScrollView::StopMoving() {
    speed = 0;
    if (std::exchange(moving, false)) OnStoppedMoving();
}

Routine ScrollView::Move() {
    do {
        co_await NextFrame();
        const float step = Time::UnscaledDelta();
        const auto decay = [step](float rate) { return 1 - std::exp(-rate * step); };
        if (held) {
            // In a frame without time the dragged units are kept for the next one, which also
            // avoids dividing by zero.
            if (step > 0) speed = Lerp(speed, std::exchange(dragged, 0) / step, decay(SPEED_SMOOTHING));
            continue;
        }
        const float friction = Overshoot() == 0 ? FRICTION : END_FRICTION;
        // This is the exact distance covered under exponential decay, so a glide goes equally far
        // at any frame rate.
        SetOffset(offset + speed * decay(friction) / friction - Overshoot() * decay(SPRING));
        speed -= speed * decay(friction);
        OnMomentumMove();
    } while (held || std::abs(speed) > RESTING_SPEED || std::abs(Overshoot()) > 0.5f);
    SetOffset(offset - Overshoot());

    // Listeners look at the rows in their fixed steps, and have to see them at rest once.
    co_await Seconds(2 * Time::FIXED_STEP);
    // A press or a turn of the wheel during the wait starts no routine, since `moving` is still
    // set, so the motion has to be taken up again here.
    if (held || std::abs(speed) > RESTING_SPEED || Overshoot() != 0) {
        StartRoutine(Move());
    } else {
        StopMoving();
    }
}

void ScrollView::SetOffset(float value) {
    offset = value;
    const Widget* view = Owner().Get<Widget>();
    if (!view || !Content) return;
    Content->SetLocalPosition({Content->LocalPosition().x, restingY + offset, 0});
    if (!Thumb) return;
    const float track = view->Height() - 2 * Padding;
    // With a view of 400, a range of 400 and a padding of 8, the track is 384 and the thumb 192;
    // at offset 200 it has travelled 96.
    const float length = std::max(track * view->Height() / (view->Height() + range), SHORTEST_THUMB);
    // The clamp keeps the thumb on its track while the content overshoots.
    const float travel = range > 0 ? Clamp01(offset / range) * (track - length) : 0;
    Thumb->Alpha = range > 0 ? 1 : 0;
    Anchors anchors = Thumb->GetAnchors().value_or(Anchors());
    anchors.Top = {1, -Padding - travel};
    anchors.Bottom = {1, -Padding - travel - length};
    Thumb->SetAnchors(anchors);
}
