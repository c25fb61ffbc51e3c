#pragma once

#include "engine/core/Math.h"

/// An upright rectangle, y up.
struct Rect {
    static Rect Around(Vec2 point) { return {point, point}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }

    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    bool Overlaps(const Rect& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Union(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    Rect Grown(Vec2 margin) const { return {Min - margin, Max + margin}; }

    /// The rectangle around this one after the transform, seen along z.
    Rect Transformed(const Mat4& matrix) const {
        const Vec2 center(matrix * Vec4(Center(), 0, 1));
        const Vec2 half = Size() * 0.5f;
        return Around(center).Grown(glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y);
    }

    bool operator==(const Rect&) const = default;

    Vec2 Min{0};
    Vec2 Max{0};
};
