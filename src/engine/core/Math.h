#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is left-handed: +x right, +y up, +z forward. Angles are in degrees.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat; ///< Constructed as (w, x, y, z).
using Mat4 = glm::mat4;
using Color = glm::vec4; ///< Display (sRGB) red, green, blue and alpha, from 0 to 1.

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};
inline const Quat NO_ROTATION{1, 0, 0, 0};

/// The colour 0xRRGGBB.
inline Color Rgb(uint32_t hex, float alpha = 1) {
    return {Vec3((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF) / 255.0f, alpha};
}

/// Tolerates `low` above `high`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// The factor is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

/// The value when it lies within low..high, else `fallback`; NaN lies nowhere. Numbers from outside the game, as from a
/// save, take their defaults so.
template <class T>
constexpr T WithinOr(T value, std::type_identity_t<T> low, std::type_identity_t<T> high,
                     std::type_identity_t<T> fallback) {
    return value >= low && value <= high ? value : fallback;
}

/// No component is NaN or infinite.
template <int N, class T, glm::qualifier Q>
bool IsFinite(const glm::vec<N, T, Q>& vector) {
    for (int i = 0; i < N; ++i) {
        if (!std::isfinite(vector[i])) return false;
    }
    return true;
}

/// Cuts towards zero and clamps to the integer's range; NaN gives 0.
template <std::integral T = int>
constexpr T Truncate(double value) {
    using Limits = std::numeric_limits<T>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<T>(value);
}

/// The nearest whole number, a half going to the even one, clamped to the integer's range; NaN gives 0. The rounding
/// does not hang on the floating-point environment.
template <std::integral T = int>
T RoundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    const bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2) != 0);
    return Truncate<T>(up ? below + 1 : below);
}

/// The remainder in 0..length, for negative values too.
float Repeat(float value, float length);
/// The same direction in -180..180.
float SignedAngle(float degrees);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Zero stays zero.
Vec3 Normalized(Vec3 vector);

/// Applies roll (z), then pitch (x, positive looks down), then yaw (y, positive turns +z towards +x).
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// Pitch, yaw and roll, each in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`. Survives a vertical or zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
/// Along the shorter arc; the factor is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float factor);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
    Vec3 At(float distance) const { return Origin + Direction * distance; }

    Vec3 Origin{0};
    Vec3 Direction = FORWARD; ///< Of length 1.
};

/// An axis-aligned box; empty until it includes something.
struct Bounds {
    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (Min + Max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : Max - Min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    void Include(Vec3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    void Include(const Bounds& other) {
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }
    /// The box around this box after the transform.
    Bounds Transformed(const Mat4& matrix) const;

    Vec3 Min{std::numeric_limits<float>::max()};
    Vec3 Max{std::numeric_limits<float>::lowest()};
};
