/*
 * Builds and edits triangle meshes whose triangles index a shared list of points. Loft makes a
 * mesh from rows; the other methods transform, shade, cut, filter or probe it. Two points in the
 * same place but with different indices are separate, which is how sharp edges and back sides keep
 * their own normals. Methods that leave points without a triangle end with DropUnusedPoints, which
 * renumbers the rest, so indices held elsewhere do not survive them.
 */
#include "bake/models/Surface.h"

#include <algorithm>
#include <map>

#include "bake/models/Curves.h"

namespace {

constexpr float SAME_PLACE = 1e-6f;
constexpr glm::vec3 CENTRE_WEIGHTS(1.0f / 3);

} // namespace

// Returns the distance in lengths of `direction`, then the weights of b and c; a has the
// remainder. Both faces count, and a hit behind the origin comes back with a negative distance.
std::optional<glm::vec3> IntersectTriangle(glm::vec3 origin, glm::vec3 direction, glm::vec3 a, glm::vec3 b,
                                           glm::vec3 c) {
    constexpr float SEAM = 1e-4f; // A ray along a shared edge must not slip between its two triangles.
    const glm::vec3 ab = b - a, ac = c - a, across = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, across);
    if (determinant == 0) return std::nullopt;
    const glm::vec3 from = origin - a;
    const float u = glm::dot(from, across) / determinant;
    if (u < -SEAM || u > 1 + SEAM) return std::nullopt;
    const glm::vec3 other = glm::cross(from, ab);
    const float v = glm::dot(direction, other) / determinant;
    if (v < -SEAM || u + v > 1 + SEAM) return std::nullopt;
    return glm::vec3(glm::dot(ac, other) / determinant, u, v);
}

// Rows need the same number of points, at least one. Sets just position and Along; normals come
// later from SmoothNormals or Facet.
Surface Surface::Loft(const std::vector<std::vector<glm::vec3>>& rows, bool closed) {
    Surface surface;
    std::vector<uint32_t> below;
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<glm::vec3>& row = rows[r];
        const bool pole = std::ranges::all_of(row, [&](glm::vec3 p) { return glm::distance(p, row[0]) < SAME_PLACE; });
        const float along = Share(static_cast<int>(r), static_cast<int>(rows.size()) - 1);
        std::vector<uint32_t> current;
        for (const glm::vec3 position : row) {
            // A row that lies in one place is stored as one point, and each column refers to it.
            // Fans around a pole then share a single normal.
            if (!pole || current.empty()) surface.Points.push_back({.Position = position, .Along = along});
            current.push_back(static_cast<uint32_t>(surface.Points.size() - 1));
        }
        // A closed row of 8 has 8 cells, the last one leading back to column 0; an open row has 7.
        for (size_t c = 0; r > 0 && c < row.size() - (closed ? 0 : 1); ++c) {
            const size_t next = (c + 1) % row.size();
            // The diagonals of the two halves mirror each other, so that a symmetric shape is shaded symmetrically.
            if (2 * c + (closed ? 0 : 1) < row.size()) {
                surface.AddTriangle(below[c], below[next], current[c]);
                surface.AddTriangle(below[next], current[next], current[c]);
            } else {
                surface.AddTriangle(below[c], below[next], current[next]);
                surface.AddTriangle(below[c], current[next], current[c]);
            }
        }
        below = std::move(current);
    }
    surface.DropUnusedPoints();
    return surface;
}

void Surface::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // The length is twice the area, so the limit is 1e-10: legs of 1e-6 and 1e-5 are dropped, legs
    // of 0.001 are kept. This removes the empty half of cells at a pole and the strips between
    // repeated rows.
    if (glm::length(AreaVector({a, b, c})) > SAME_PLACE * SAME_PLACE * 100) Triangles.emplace_back(a, b, c);
}

void Surface::Append(const Surface& other) {
    const auto first = static_cast<uint32_t>(Points.size());
    // `other` must be another object, since a vector cannot insert a range of its own.
    Points.insert(Points.end(), other.Points.begin(), other.Points.end());
    for (const glm::uvec3 triangle : other.Triangles) Triangles.push_back(triangle + first);
}

void Surface::Transform(const glm::mat4& matrix) {
    // The inverse transpose keeps normals square to the surface under uneven scaling, where the
    // matrix itself would tilt them. The matrix must be invertible, so no axis may be scaled to 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (SurfacePoint& point : Points) {
        point.Position = matrix * glm::vec4(point.Position, 1);
        point.Normal = UnitOr(forNormals * point.Normal, Y_AXIS);
    }
    // A mirroring matrix turns the triangles inside out; swapping two corners turns them back.
    if (glm::determinant(forNormals) < 0) {
        for (glm::uvec3& triangle : Triangles) std::swap(triangle.y, triangle.z);
    }
}

void Surface::SmoothNormals() {
    for (SurfacePoint& point : Points) point.Normal = glm::vec3(0);
    for (const glm::uvec3 triangle : Triangles) {
        // AreaVector is not made unit length, so large triangles weigh more in the normal of a
        // shared point.
        for (int corner = 0; corner < 3; ++corner) Points[triangle[corner]].Normal += AreaVector(triangle);
    }
    for (SurfacePoint& point : Points) point.Normal = UnitOr(point.Normal, Y_AXIS);
}

// Gives each triangle with a positive field at its centre three points of its own with one flat
// normal. Neighbours that are not chosen keep the old shared points.
void Surface::Facet(const Field& where) {
    for (glm::uvec3& triangle : Triangles) {
        if (where(PointIn(triangle, CENTRE_WEIGHTS)) <= 0) continue;
        const glm::vec3 normal = UnitOr(AreaVector(triangle), Y_AXIS);
        for (int corner = 0; corner < 3; ++corner) {
            SurfacePoint copy = Points[triangle[corner]];
            copy.Normal = normal;
            triangle[corner] = static_cast<uint32_t>(Points.size());
            Points.push_back(copy);
        }
    }
    DropUnusedPoints();
}

// The copy has its own points, because one point cannot hold the normals of both sides.
void Surface::AddBackSides() {
    Surface back = *this;
    for (SurfacePoint& point : back.Points) point.Normal = -point.Normal;
    for (glm::uvec3& triangle : back.Triangles) std::swap(triangle.y, triangle.z);
    Append(back);
}

// Cuts along the zero of the field: the first half is where it is positive, the second the rest.
// Only corners are tested, so an edge that dips through zero and back stays uncut.
std::pair<Surface, Surface> Surface::Split(const Field& field) const {
    std::vector<float> values;
    for (const SurfacePoint& point : Points) values.push_back(field(point));

    Surface whole{Points, {}};
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> crossings;
    const auto crossing = [&](uint32_t in, uint32_t out) {
        // The key puts the inside point first, so two triangles that share an edge find the same
        // cut point and no gap opens.
        const auto [entry, isNew] = crossings.try_emplace({in, out}, static_cast<uint32_t>(whole.Points.size()));
        if (isNew) {
            // Fields are not linear along an edge, so the zero is found by bisection.
            constexpr int HALVINGS = 10;
            float t = 0.5f;
            const auto at = [&] { return PointIn({in, out, out}, {1 - t, t, 0}); };
            // Moves towards `out` while the field is positive, by 1/4, 1/8 and so on. For a zero
            // at 0.3, t goes 0.5, 0.25, 0.375, 0.3125; ten steps end within 1/2048 of the edge.
            for (int i = 0; i < HALVINGS; ++i) t += std::ldexp(field(at()) > 0 ? 0.25f : -0.25f, -i);
            whole.Points.push_back(at());
        }
        return entry->second;
    };

    std::vector<glm::uvec3> sides[2];
    for (const glm::uvec3 triangle : Triangles) {
        std::vector<uint32_t> polygons[2];
        for (int corner = 0; corner < 3; ++corner) {
            const uint32_t from = triangle[corner], to = triangle[(corner + 1) % 3];
            const bool inside = values[from] > 0;
            polygons[inside ? 0 : 1].push_back(from);
            if (inside == (values[to] > 0)) continue;
            // A cut point joins both polygons. With A inside and B and C outside, the first gets
            // A, AB, CA and the second AB, B, C, CA: one triangle and two, in the old winding.
            for (auto& polygon : polygons) polygon.push_back(inside ? crossing(from, to) : crossing(to, from));
        }
        for (int side = 0; side < 2; ++side) {
            const auto& polygon = polygons[side];
            for (size_t i = 2; i < polygon.size(); ++i)
                sides[side].emplace_back(polygon[0], polygon[i - 1], polygon[i]);
        }
    }
    std::pair<Surface, Surface> halves({whole.Points, std::move(sides[0])}, {whole.Points, std::move(sides[1])});
    halves.first.DropUnusedPoints();
    halves.second.DropUnusedPoints();
    return halves;
}

// Keeps or drops whole triangles by their centre, so the border stays jagged where Split would
// cut.
Surface Surface::Select(const Field& field) const {
    Surface selected = *this;
    std::erase_if(selected.Triangles,
                  [&](glm::uvec3 triangle) { return field(PointIn(triangle, CENTRE_WEIGHTS)) <= 0; });
    selected.DropUnusedPoints();
    return selected;
}

glm::vec3 Surface::AreaVector(glm::uvec3 triangle) const {
    const glm::vec3 a = Points[triangle.x].Position;
    return glm::cross(Points[triangle.y].Position - a, Points[triangle.z].Position - a);
}

SurfacePoint Surface::PointIn(glm::uvec3 triangle, glm::vec3 weights) const {
    const auto blend = [&](auto SurfacePoint::*member) {
        return Points[triangle.x].*member * weights.x + Points[triangle.y].*member * weights.y +
               Points[triangle.z].*member * weights.z;
    };
    // The weights should add up to 1. A blend of different unit normals is shorter than 1, hence
    // UnitOr.
    return {blend(&SurfacePoint::Position), UnitOr(blend(&SurfacePoint::Normal), Y_AXIS), blend(&SurfacePoint::Colour),
            blend(&SurfacePoint::Along), blend(&SurfacePoint::Sway)};
}

std::optional<SurfacePoint> Surface::LastHit(glm::vec3 origin, glm::vec3 direction) const {
    std::optional<SurfacePoint> last;
    float farthest = 0;
    for (const glm::uvec3 triangle : Triangles) {
        const auto hit = IntersectTriangle(origin, direction, Points[triangle.x].Position, Points[triangle.y].Position,
                                           Points[triangle.z].Position);
        // Starting from 0, this skips hits at or behind the origin and keeps the farthest one
        // ahead.
        if (!hit || hit->x <= farthest) continue;
        farthest = hit->x;
        last = PointIn(triangle, {1 - hit->y - hit->z, hit->y, hit->z});
    }
    return last;
}

Extent Surface::Bounds() const {
    Extent extent;
    for (const SurfacePoint& point : Points) extent.Add(point.Position);
    return extent;
}

void Surface::DropUnusedPoints() {
    constexpr uint32_t UNUSED = UINT32_MAX;
    std::vector<uint32_t> moved(Points.size(), UNUSED);
    std::vector<SurfacePoint> kept;
    for (glm::uvec3& triangle : Triangles) {
        for (int corner = 0; corner < 3; ++corner) {
            // Points are numbered by first use: a first triangle of (5, 2, 9) becomes (0, 1, 2),
            // and a later 2 becomes 1 again.
            uint32_t& index = moved[triangle[corner]];
            if (index == UNUSED) {
                index = static_cast<uint32_t>(kept.size());
                kept.push_back(Points[triangle[corner]]);
            }
            triangle[corner] = index;
        }
    }
    Points = std::move(kept);
}
