#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/widgets/Rect.h"

struct Brush;

/// Ties a widget's four edges to the nearest widget above it in the tree, which for a canvas is the screen.
struct Anchors {
    struct Edge {
        float Relative = 0.5f; ///< 0 is the parent's left or bottom edge, 1 its right or top edge.
        float Absolute = 0;    ///< Units to the right or up from there.
    };

    /// A box whose own point `spot`, from (0, 0) to (1, 1), lies `offset` away from the same point of its parent.
    static Anchors Pinned(Vec2 spot, Vec2 offset, Vec2 size);
    /// The parent's rectangle less these margins.
    static Anchors Inset(float left, float top, float right, float bottom);

    Edge Left;
    Edge Right;
    Edge Bottom;
    Edge Top;
};

/// A rectangle of the interface, at most one to a node; by itself an invisible frame for its children. It is measured
/// in interface units: the screen is 1080 high, with its origin at the centre and y up. The node's position is the
/// widget's pivot. Widgets under a `Canvas` are drawn in tree order, so children and later siblings cover it.
class Widget : public Component {
public:
    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    /// Anchored children follow. A widget that is pinned itself stays at its spot.
    void SetSize(Vec2 value);
    void SetWidth(float value) { SetSize({value, size.y}); }
    void SetHeight(float value) { SetSize({size.x, value}); }

    /// From (0, 0), the bottom left corner, to (1, 1): what it turns and scales about.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    const std::optional<Anchors>& GetAnchors() const { return anchors; }
    /// Places and sizes it now, and again whenever its parent's rectangle changes; in between the node can be moved
    /// freely. Nodes without a widget between the two shift it by their own pose.
    void SetAnchors(const std::optional<Anchors>& value);

    /// In the node's own space.
    virtual Rect LocalRect() const { return {-pivot * size, (1.0f - pivot) * size}; }
    Rect WorldRect() const;

    /// Its own alpha times that of every widget above it.
    float FinalAlpha() const;

    /// Multiplies down the tree. At 0 neither it nor its children are drawn or take presses.
    float Alpha = 1;
    /// Its own colour, which its children do not inherit.
    Color Tint{1};
    /// Keeps touches from what lies behind, as a card does. A widget with an enabled `Control` always does.
    bool BlocksTouches = false;
    /// A scale about its centre, children included, that is only drawn: layout and touches ignore it.
    Vec2 Squash{1};

    /// A disabled widget is not asked; its children still are.
    virtual void Draw(const Brush&) const {}

protected:
    static void ApplyAnchorsBelow(Node& node);

private:
    void ApplyAnchors();
    void Reshape(Vec2 newSize, Vec2 newPivot);

    Vec2 size{0};
    Vec2 pivot{0.5f};
    std::optional<Anchors> anchors;
};
