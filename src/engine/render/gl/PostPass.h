#pragma once

#include "engine/render/gl/Gl.h"

class Camera;

/// Brings the 3D view to the window: averages its samples, applies the camera's effects and scales it.
class PostPass {
public:
    PostPass();

    /// Leaves the window's framebuffer bound.
    void Draw(const Target& view, const Camera& camera, const PixelRect& picture);

private:
    Program copy;
    Program blur;
    Program toneMap;
    Target resolved{Target::Layout::ColorAndDepth};
    Target blurred{Target::Layout::Color};
};
