#pragma once

#include <vector>

#include "engine/render/gl/Gl.h"

struct DrawList;

/// Draws a frame's particles, trails and sprites from far to near, in one call for each texture and queue.
class BillboardPass {
public:
    BillboardPass();

    /// `daylight` multiplies those that are lit. Reorders the list's billboards.
    void Draw(DrawList& list, Vec3 daylight);

private:
    struct Vertex {
        Vec3 Position;
        Vec2 Uv;
        std::uint32_t Color;
    };

    Program program;
    GpuMesh mesh;
    std::vector<Vertex> vertices;
};
