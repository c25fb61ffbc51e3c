#pragma once

#include "engine/widgets/Layout.h"

/// Places children at equal steps, to the right and then downwards.
class Grid : public Layout {
public:
    Vec2 CellSize{100};
    /// Which of the children's positions lies on the grid's own: (0, 1) the first, (0.5, 0.5) their middle.
    Vec2 Pivot{0, 1};

private:
    void Arrange(const std::vector<Node*>& children, size_t columns) override;
};
