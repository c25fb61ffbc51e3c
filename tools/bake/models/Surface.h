#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <vector>

struct SurfacePoint {
    glm::vec3 Position{0};
    glm::vec3 Normal{0, 1, 0};
    glm::vec3 Colour{1}; ///< Display sRGB.
    float Along = 0;     ///< From 0 at the shape's foot to 1 at its tip; gradients follow it.
    float Sway = 0;      ///< How much the wind moves it, 0 to 1.
};

struct Extent {
    glm::vec3 Min{std::numeric_limits<float>::max()};
    glm::vec3 Max{std::numeric_limits<float>::lowest()};

    void Add(glm::vec3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    glm::vec3 Centre() const { return (Min + Max) / 2.0f; }
    glm::vec3 Size() const { return Max - Min; }
};

/// Triangles in game space. cross(b - a, c - a) points out of the front of a triangle.
struct Surface {
    /// Positive inside some region, negative outside.
    using Field = std::function<float(const SurfacePoint&)>;

    std::vector<SurfacePoint> Points;
    std::vector<glm::uvec3> Triangles;

    /// Skins rows of equally many points. A closed row is a ring; a row that has shrunk to a point becomes one vertex.
    static Surface Loft(const std::vector<std::vector<glm::vec3>>& rows, bool closed);

    /// Leaves out a triangle without area.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void Append(const Surface& other);
    /// Keeps the front sides outward when the matrix mirrors.
    void Transform(const glm::mat4& matrix);
    void SmoothNormals();
    /// Gives the triangles whose centre lies inside the field a normal of their own.
    void Facet(const Field& where);
    void AddBackSides();

    /// Cuts along the field's zero line and returns the inside and the outside.
    std::pair<Surface, Surface> Split(const Field& field) const;
    /// The triangles whose centre lies inside the field.
    Surface Select(const Field& field) const;

    /// Twice the area, as a vector out of the front.
    glm::vec3 AreaVector(glm::uvec3 triangle) const;
    SurfacePoint PointIn(glm::uvec3 triangle, glm::vec3 weights) const;
    /// The farthest point that a ray meets.
    std::optional<SurfacePoint> LastHit(glm::vec3 origin, glm::vec3 direction) const;
    Extent Bounds() const;

private:
    void DropUnusedPoints();
};

/// Where a ray's line meets a triangle from either side: the distance, then the weights of b and c.
std::optional<glm::vec3> IntersectTriangle(glm::vec3 origin, glm::vec3 direction, glm::vec3 a, glm::vec3 b,
                                           glm::vec3 c);

inline glm::vec3 LinearColour(glm::vec3 display) {
    const glm::vec3 curve = glm::pow((display + 0.055f) / 1.055f, glm::vec3(2.4f));
    return glm::mix(curve, display / 12.92f, glm::lessThanEqual(display, glm::vec3(0.04045f)));
}
