#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Handlers.h"

class Widget;

/// Moves `Content` up and down behind the clipping `Panel` of its own node: by a drag, which then glides and springs
/// back from the ends, and by the wheel. The content reaches as far as its active children's widgets do.
class ScrollView : public Control {
public:
    /// Whether any of the widget lies inside the view, whatever its alpha.
    bool IsVisible(const Widget& widget) const;
    bool IsMoving() const { return moving; }

    /// Units scrolled down from the top, and the most there can be.
    float Offset() const { return offset; }
    float Range() const { return range; }
    /// Takes the content's measure again; a `Layout` inside it does this by itself.
    void Measure();
    /// Jumps there, within the range, and raises the notices of a drag.
    void ScrollTo(float target);
    void ResetPosition() { ScrollTo(0); }
    /// Scrolls just far enough to show the whole widget.
    void Reveal(const Widget& widget);
    void Wheel(float notches);

    Handle<Node> Content;
    /// Room kept above the first child and below the last.
    float Padding = 8;
    /// A bar along the view whose height and place show what part is in view; may be null.
    Handle<Widget> Thumb;

    Handlers<> OnDragStarted;
    Handlers<> OnMomentumMove;
    Handlers<> OnStoppedMoving;

    void Press(Vec2 place) override;
    void Drag(Vec2 place, Vec2 delta) override;
    void Release(bool clicked) override;
    bool KeepsDrags() const override { return true; }
    void OnEnable() override { Measure(); }
    void OnDisable() override;

private:
    Routine Move();
    void BeginMoving();
    void StopMoving();
    void SetOffset(float value);
    float Overshoot() const { return offset - Clamp(offset, 0, range); }

    float offset = 0;
    float range = 0;
    float restingY = 0; ///< The content's height in the view at offset 0.
    float speed = 0;    ///< Units a second, positive towards the end.
    float dragged = 0;  ///< Units since the last frame.
    bool held = false;
    bool moving = false;
};
