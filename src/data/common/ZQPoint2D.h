#pragma once

/// A cell of a grid, with y pointing up.
struct ZQPoint2D {
    bool operator==(const ZQPoint2D&) const = default;
    bool Equals(const ZQPoint2D* other) const { return other && *this == *other; }
    int GetHashCode() const { return x ^ y; }

    ZQPoint2D Top() const { return {x, y + 1}; }
    ZQPoint2D Bottom() const { return {x, y - 1}; }
    ZQPoint2D Left() const { return {x - 1, y}; }
    ZQPoint2D Right() const { return {x + 1, y}; }

    int x = 0;
    int y = 0;
};
