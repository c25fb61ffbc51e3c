#pragma once

#include "engine/core/Math.h"

/// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
    glm::ivec2 Min{0};
    glm::ivec2 Size{1};

    bool operator==(const PixelRect&) const = default;
};

/// The one screen size the game sees: the size at which the 3D view is drawn, with its origin at the bottom left.
/// The game draws into the picture, a rectangle in the middle of the window; the 3D view is scaled to it, and only the
/// interface is drawn at its own pixels. What of the window the picture leaves is a plain border.
class Screen {
public:
    /// The shapes, width over height, that the interface is laid out for. A window narrower or wider than these gets
    /// a picture of the nearest of them, with a border above and below or on both sides.
    static constexpr float NARROWEST = 4.0f / 3.0f;
    static constexpr float WIDEST = 19.5f / 9.0f;

    static int Width() { return size.x; }
    static int Height() { return size.y; }
    static Vec2 Size() { return size; }
    /// The picture's.
    static float Aspect() { return static_cast<float>(picture.Size.x) / static_cast<float>(picture.Size.y); }

    /// The whole window's size in pixels.
    static glm::ivec2 WindowSize() { return window; }
    /// Where the game draws, in the window's pixels from its bottom left; its size is the native resolution.
    static PixelRect Picture() { return picture; }
    /// The picture of a window of that size: as large as fits, centred, and of a shape between the narrowest and the
    /// widest.
    static PixelRect Fit(glm::ivec2 window);
    /// Between fractions of the window and of the picture, both from the top left. A place on the border maps outside
    /// 0..1.
    static Vec2 WindowToPicture(Vec2 place);
    static Vec2 PictureToWindow(Vec2 place);

    /// Sets the render size and leaves the window alone. It keeps its proportion to the picture through a resize.
    static void SetResolution(int width, int height);
    /// Told by whoever owns the window.
    static void SetWindowSize(int width, int height);
    /// Changes whenever either size does.
    static int Version() { return version; }

private:
    /// The picture's top left, in pixels from the window's top left.
    static Vec2 TopLeft();

    static inline glm::ivec2 window{1280, 720};
    static inline PixelRect picture{{0, 0}, {1280, 720}};
    static inline glm::ivec2 size{1280, 720};
    static inline glm::dvec2 scale{1};
    static inline int version = 0;
};
