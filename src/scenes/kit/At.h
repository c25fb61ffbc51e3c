#pragma once

#include "engine/widgets/Widget.h"

/// Where a piece goes in its parent. `x` and `y` count inwards from the edges that are named, and to the right and up
/// along a centred axis; `w` and `h` are its size.
struct At {
    static Anchors TopLeft(float x, float y, float w, float h) { return Anchors::Pinned({0, 1}, {x, -y}, {w, h}); }
    static Anchors Top(float x, float y, float w, float h) { return Anchors::Pinned({0.5f, 1}, {x, -y}, {w, h}); }
    static Anchors TopRight(float x, float y, float w, float h) { return Anchors::Pinned({1, 1}, {-x, -y}, {w, h}); }
    static Anchors Left(float x, float y, float w, float h) { return Anchors::Pinned({0, 0.5f}, {x, y}, {w, h}); }
    static Anchors Center(float x, float y, float w, float h) { return Anchors::Pinned(Vec2(0.5f), {x, y}, {w, h}); }
    static Anchors Right(float x, float y, float w, float h) { return Anchors::Pinned({1, 0.5f}, {-x, y}, {w, h}); }
    static Anchors BottomLeft(float x, float y, float w, float h) { return Anchors::Pinned({0, 0}, {x, y}, {w, h}); }
    static Anchors Bottom(float x, float y, float w, float h) { return Anchors::Pinned({0.5f, 0}, {x, y}, {w, h}); }
    static Anchors BottomRight(float x, float y, float w, float h) { return Anchors::Pinned({1, 0}, {-x, y}, {w, h}); }

    /// Centred, as a child of a grid or a table is before that places it.
    static Anchors Size(float w, float h) { return Center(0, 0, w, h); }
    /// The whole parent less a margin.
    static Anchors Fill(float margin = 0) { return Anchors::Inset(margin, margin, margin, margin); }
    static Anchors Fill(float left, float top, float right, float bottom) {
        return Anchors::Inset(left, top, right, bottom);
    }
    /// As wide as the parent less the side margins.
    static Anchors TopBand(float y, float h, float left = 0, float right = 0) {
        return {{0, left}, {1, -right}, {1, -y - h}, {1, -y}};
    }
    static Anchors BottomBand(float y, float h, float left = 0, float right = 0) {
        return {{0, left}, {1, -right}, {0, y}, {0, y + h}};
    }
};
