#pragma once

#include "engine/core/Math.h"

/// The one screen size the game sees: the size at which the 3D view is drawn, with its origin at the bottom left.
/// The window may be larger; the picture is scaled to it, and only the interface is drawn at the window's own pixels.
class Screen {
public:
    static int Width() { return size.x; }
    static int Height() { return size.y; }
    static Vec2 Size() { return size; }
    static float Aspect() { return static_cast<float>(window.x) / static_cast<float>(window.y); }

    /// The window's size in pixels: the native resolution.
    static glm::ivec2 WindowSize() { return window; }
    /// Sets the render size and leaves the window alone. It keeps its proportion to the window through a resize.
    static void SetResolution(int width, int height);
    /// Told by whoever owns the window.
    static void SetWindowSize(int width, int height);
    /// Changes whenever either size does.
    static int Version() { return version; }

private:
    static inline glm::ivec2 window{1280, 720};
    static inline glm::ivec2 size{1280, 720};
    static inline glm::dvec2 scale{1};
    static inline int version = 0;
};
