/*
 * Places children row by row, shifted so that the pivot falls on the grid's own position.
 */
#include "engine/widgets/Grid.h"

#include "engine/scene/Node.h"

void Grid::Arrange(const std::vector<Node*>& children, size_t columns) {
    const Vec2 last(columns - 1, (children.size() - 1) / columns);
    const Vec2 origin = last * Vec2(Pivot.x, 1 - Pivot.y);
    for (size_t i = 0; i < children.size(); ++i) {
        // Five children in three columns with a centred pivot have their origin at (1, 0.5), so
        // the first lands at (-100, 50).
        const Vec2 place = (Vec2(i % columns, i / columns) - origin) * CellSize;
        children[i]->SetLocalPosition({place.x, -place.y, 0});
    }
}
