#pragma once

#include <string_view>

#include "engine/widgets/Rect.h"

class Texture;

/// One named picture of the atlas.
struct AtlasSprite {
    Rect Uv;        ///< `Min` is the picture's top left.
    Vec2 Size{0};   ///< As drawn by the artist, in interface units.
    Vec4 Border{0}; ///< Left, top, right and bottom margins that do not stretch, in interface units.
};

/// The baked sprites. The names are read at first use, the picture only when something is drawn.
class Atlas {
public:
    /// Null for the empty name; an unknown one is also reported to `Assets`.
    static const AtlasSprite* Find(std::string_view name);
    /// Begins to decode the picture on another thread, for a later `Picture` to wait less. Call it once at most, after
    /// the assets' folder is known and before the first `Picture`.
    static void StartReading();
    /// Null when the picture is missing or damaged.
    static const Texture* Picture();
};
