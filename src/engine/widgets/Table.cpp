/*
 * Lays out rows downwards from zero, then lifts every child once the total height is known. A
 * child without a widget counts as having no size, and `columns` must be at least 1 for the loop
 * to advance.
 */
#include "engine/widgets/Table.h"

#include <span>

#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"

namespace {

Rect Extent(const Node& node) {
    const Widget* widget = node.GetInChildren<Widget>();
    return widget ? widget->LocalRect() : Rect();
}

} // namespace

void Table::Arrange(const std::vector<Node*>& children, size_t columns) {
    float top = 0;
    for (size_t first = 0; first < children.size(); first += columns) {
        const auto line = std::span(children).subspan(first, std::min(columns, children.size() - first));
        // Starting one gap short cancels the gap added before the first child.
        Vec2 size(-Spacing.x, 0);
        for (const Node* child : line) {
            size = {size.x + Spacing.x + Extent(*child).Size().x, std::max(size.y, Extent(*child).Size().y)};
        }
        float left = -size.x * Pivot.x;
        for (Node* child : line) {
            const Rect extent = Extent(*child);
            child->SetLocalPosition({left - extent.Min.x, top - size.y / 2 - extent.Center().y, 0});
            left += extent.Size().x + Spacing.x;
        }
        top -= size.y + Spacing.y;
    }
    // Two rows of 20 with a gap of 8 leave top at -56, hence a height of 48.
    const Vec3 lift(0, -(top + Spacing.y) * (1 - Pivot.y), 0);
    for (Node* child : children) child->SetLocalPosition(child->LocalPosition() + lift);
}
