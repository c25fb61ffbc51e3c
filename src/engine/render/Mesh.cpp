/*
 * Builds simple solids and merges meshes. Flat shapes are put together from squares with vertices
 * of their own, so that each face keeps its flat normal, while the sphere shares vertices between
 * neighbouring triangles and so shades smoothly.
 */
#include "engine/render/Mesh.h"

namespace {

void AddSquare(Mesh& mesh, Vec3 center, Vec3 normal, Color color) {
    // Shifting the components of a normal along an axis gives a unit vector at right angles to it:
    // (0, 0, 1) gives (0, 1, 0), and `along` becomes (-1, 0, 0). A slanted normal would not work.
    // Since cross(across, along) is the normal again, the corners below wind outwards.
    const Vec3 across(normal.y, normal.z, normal.x);
    const Vec3 along = glm::cross(normal, across);
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (Vec3 corner : {-across - along, across - along, across + along, along - across}) {
        mesh.Vertices.push_back({center + corner * 0.5f, normal, color});
    }
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.Indices.push_back(first + corner);
}

} // namespace

Mesh Mesh::Quad(Color color) {
    Mesh mesh;
    // Two squares back to back, because the back of a triangle is not drawn.
    for (Vec3 normal : {FORWARD, -FORWARD}) AddSquare(mesh, Vec3(0), normal, color);
    return mesh;
}

Mesh Mesh::Cube(Color color) {
    Mesh mesh;
    for (Vec3 normal : {RIGHT, UP, FORWARD, -RIGHT, -UP, -FORWARD}) AddSquare(mesh, normal * 0.5f, normal, color);
    return mesh;
}

// Rings run from pole to pole, 15 degrees apart, with 20 vertices each: 13 rings make 260
// vertices, and the 12 bands between them 480 triangles. At a pole the whole ring falls on one
// point, so half the triangles of that band have no area.
Mesh Mesh::Sphere(Color color) {
    constexpr std::uint32_t RINGS = 12;
    constexpr std::uint32_t SIDES = 20;
    Mesh mesh;
    for (std::uint32_t ring = 0; ring <= RINGS; ++ring) {
        for (std::uint32_t side = 0; side < SIDES; ++side) {
            const Vec3 normal = Euler(180.0f * ring / RINGS - 90, 360.0f * side / SIDES, 0) * FORWARD;
            mesh.Vertices.push_back({normal * 0.5f, normal, color});
            if (ring == RINGS) continue;
            const std::uint32_t here = ring * SIDES + side;
            // The last side joins up with the first, 19 with 0, so no seam of doubled vertices is
            // needed.
            const std::uint32_t next = ring * SIDES + (side + 1) % SIDES;
            mesh.Indices.insert(mesh.Indices.end(), {here, here + SIDES, next, next, here + SIDES, next + SIDES});
        }
    }
    return mesh;
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    // The inverse transpose keeps normals at right angles to a surface that is stretched unevenly:
    // under a scale of (2, 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0). The transform must
    // have an inverse.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const Vertex& vertex : other.Vertices) {
        Vertices.push_back({transform * Vec4(vertex.Position, 1), Normalized(turn * vertex.Normal), vertex.Color});
    }
    for (std::uint32_t index : other.Indices) Indices.push_back(first + index);
}

Bounds Mesh::Measure() const {
    Bounds bounds;
    for (const Vertex& vertex : Vertices) bounds.Include(vertex.Position);
    return bounds;
}
