#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

/// Coloured triangles. Of a triangle a, b, c, cross(b - a, c - a) points outwards; its back is not drawn.
struct Mesh {
    struct Vertex {
        Vec3 Position{0};
        Vec3 Normal = UP;
        ::Color Color{1};
    };

    /// A unit square in the xy plane that is seen from both sides.
    static Mesh Quad(Color color = Color(1));
    /// One unit across, like the sphere.
    static Mesh Cube(Color color = Color(1));
    static Mesh Sphere(Color color = Color(1));

    void Append(const Mesh& other, const Mat4& transform);
    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
    Bounds Measure() const;

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
};
