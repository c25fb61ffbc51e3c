#pragma once

#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Math.h"

/// A point in the plane that converts to and from the engine's vector.
struct TSPoint {
    static const TSPoint Zero;

    constexpr TSPoint(float x, float y) : x(x), y(y) {}
    TSPoint(Vec2 vector) : x(vector.x), y(vector.y) {}

    Vec2 ConvertToVector2() const { return {x, y}; }
    operator Vec2() const { return ConvertToVector2(); }
    float Length() const { return std::sqrt(x * x + y * y); }
    std::string ToString() const { return Format("{0}, {1}", x, y); }

    friend TSPoint operator+(TSPoint a, TSPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend TSPoint operator-(TSPoint a, TSPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend TSPoint operator*(TSPoint point, float factor) { return {point.x * factor, point.y * factor}; }
    friend TSPoint operator*(float factor, TSPoint point) { return point * factor; }
    friend TSPoint operator/(TSPoint point, float divisor) { return point * (1 / divisor); }
    /// Divides the point by the number, on whichever side the number stands.
    friend TSPoint operator/(float divisor, TSPoint point) { return point / divisor; }

    float x, y;
};

inline constexpr TSPoint TSPoint::Zero{0, 0};
