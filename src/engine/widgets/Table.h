#pragma once

#include "engine/widgets/Layout.h"

/// Packs children by the sizes of their widgets, to the right and then downwards. Each line is centred on its highest
/// child.
class Table : public Layout {
public:
    Vec2 Spacing{8};
    /// The point of the whole block that lies on the table's own position: (0.5, 1) is its top centre.
    Vec2 Pivot{0.5f, 1};

private:
    void Arrange(const std::vector<Node*>& children, size_t columns) override;
};
