/*
 * Keeps anchored widgets in place as rectangles change. ApplyAnchors works out the area from the
 * nearest widget above, moves the node and calls Reshape, which stores size and pivot and, only if
 * they differ, runs ApplyAnchors on the widgets below. A change thus travels down the tree and
 * ends where a widget keeps its shape.
 */
#include "engine/widgets/Widget.h"

#include "engine/widgets/Canvas.h"

namespace {

const Widget* WidgetAbove(const Node& node) {
    return node.Parent() ? node.Parent()->GetInParents<Widget>() : nullptr;
}

/// Moves two edges apart: pinned ones about their spot, stretched ones about the pivot.
void Resize(Anchors::Edge& low, Anchors::Edge& high, float growth, float pivot) {
    // Pinned at 0, an edge pair keeps its low edge and gains all the growth on the high one; at
    // 0.5 each side gets half.
    const float fixedPoint = low.Relative == high.Relative ? low.Relative : pivot;
    low.Absolute -= growth * fixedPoint;
    high.Absolute += growth * (1 - fixedPoint);
}

} // namespace

Anchors Anchors::Pinned(Vec2 spot, Vec2 offset, Vec2 size) {
    // With spot 1, offset -10 and size 100, the edges lie at -110 and -10 from the parent's far
    // side.
    const Vec2 low = offset - spot * size;
    return {{spot.x, low.x}, {spot.x, low.x + size.x}, {spot.y, low.y}, {spot.y, low.y + size.y}};
}

Anchors Anchors::Inset(float left, float top, float right, float bottom) {
    return {{0, left}, {1, -right}, {0, bottom}, {1, -top}};
}

void Widget::SetSize(Vec2 value) {
    if (value == size) return;
    if (!anchors) return Reshape(value, pivot);
    // The offsets must change, not just the size, because ApplyAnchors derives the size from them
    // and would undo it.
    Resize(anchors->Left, anchors->Right, value.x - size.x, pivot.x);
    Resize(anchors->Bottom, anchors->Top, value.y - size.y, pivot.y);
    ApplyAnchors();
}

void Widget::SetPivot(Vec2 value) {
    Reshape(size, value);
    ApplyAnchors();
}

void Widget::SetAnchors(const std::optional<Anchors>& value) {
    anchors = value;
    ApplyAnchors();
}

Rect Widget::WorldRect() const {
    return LocalRect().Transformed(Owner().WorldMatrix());
}

float Widget::FinalAlpha() const {
    const Widget* above = WidgetAbove(Owner());
    return Clamp01(Alpha) * (above ? above->FinalAlpha() : 1);
}

void Widget::ApplyAnchors() {
    if (!anchors) return;
    const Widget* above = WidgetAbove(Owner());
    // Without a widget above, the frame is the screen, centred on the origin.
    const Rect frame = above ? above->LocalRect() : Rect().Grown(Canvas::ScreenSize() * 0.5f);
    const auto corner = [&](Anchors::Edge x, Anchors::Edge y) {
        return frame.At({x.Relative, y.Relative}) + Vec2(x.Absolute, y.Absolute);
    };
    const Rect area{corner(anchors->Left, anchors->Bottom), corner(anchors->Right, anchors->Top)};
    Owner().SetLocalPosition({area.At(pivot), Owner().LocalPosition().z});

    // Taken from the offsets, so that rounding never changes the size of what is pinned.
    const Vec2 share(anchors->Right.Relative - anchors->Left.Relative,
                     anchors->Top.Relative - anchors->Bottom.Relative);
    const Vec2 extra(anchors->Right.Absolute - anchors->Left.Absolute,
                     anchors->Top.Absolute - anchors->Bottom.Absolute);
    // Margins wider than the parent give 0 rather than a negative size.
    Reshape(glm::max(frame.Size() * share + extra, 0.0f), pivot);
}

void Widget::Reshape(Vec2 newSize, Vec2 newPivot) {
    if (newSize == size && newPivot == pivot) return;
    size = newSize;
    pivot = newPivot;
    ApplyAnchorsBelow(Owner());
}

void Widget::ApplyAnchorsBelow(Node& node) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (Widget* widget = node.Child(i).Get<Widget>()) {
            // Goes no deeper here: if this widget keeps its shape, what is anchored to it need not
            // move.
            widget->ApplyAnchors();
        } else {
            ApplyAnchorsBelow(node.Child(i));
        }
    }
}
