#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

class MeshRenderer;
class Sky;
class Texture;

/// What the drawables hand in for one frame of the 3D view.
struct DrawList {
    /// A blended, textured quad in world space.
    struct Billboard {
        /// Bottom left, bottom right, top right, top left.
        std::array<Vec3, 4> Corners;
        /// The picture's top left (x, y) and bottom right (z, w).
        Vec4 Uv;
        ::Color Color;
        const ::Texture* Texture;
        int Queue;
        bool Additive = false;
        /// Dimmed with the daylight.
        bool Lit = false;
        bool OnTop = false;
    };

    static std::array<Vec3, 4> CornersAround(Vec3 center, Vec3 halfAcross, Vec3 halfUp) {
        return {center - halfAcross - halfUp, center + halfAcross - halfUp, center + halfAcross + halfUp,
                center - halfAcross + halfUp};
    }

    /// The camera's place and axes.
    Vec3 Eye{0}, Right = RIGHT, Up = UP, Forward = FORWARD;

    std::vector<const MeshRenderer*> Meshes;
    std::vector<Billboard> Billboards;
    const ::Sky* Sky = nullptr;
};
