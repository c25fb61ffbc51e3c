#pragma once

#include <stb/stb_perlin.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

constexpr float FULL_TURN = glm::two_pi<float>();
constexpr glm::vec3 X_AXIS(1, 0, 0);
constexpr glm::vec3 Y_AXIS(0, 1, 0);
constexpr glm::vec3 Z_AXIS(0, 0, 1);

/// Step `i` of `steps` as a share from 0 to 1.
inline float Share(int i, int steps) {
    return steps > 0 ? static_cast<float>(i) / static_cast<float>(steps) : 0;
}

inline glm::vec3 UnitOr(glm::vec3 vector, glm::vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-15f ? vector / length : fallback;
}

/// Degrees of pitch, yaw and roll, applied as the game does: roll, pitch, yaw.
inline glm::quat TurnOf(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Y_AXIS) * glm::angleAxis(angles.x, X_AXIS) * glm::angleAxis(angles.z, Z_AXIS);
}

/// The turn without roll that points +z along a unit direction.
inline glm::quat TurnTowards(glm::vec3 direction) {
    const float pitch = -std::asin(glm::clamp(direction.y, -1.0f, 1.0f));
    return TurnOf(glm::degrees(glm::vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

/// Smooth noise, mostly within ±0.6, with features about one unit across.
inline float NoiseAt(glm::vec3 point) {
    point += glm::vec3(17.31f, 5.77f, 11.13f); // Perlin noise is zero at whole coordinates.
    return stb_perlin_noise3(point.x, point.y, point.z, 0, 0, 0);
}

/// Straight lines through evenly spaced stops, t from 0 to 1.
template <typename T>
T LinearAt(const std::vector<T>& stops, float t) {
    const float place = glm::clamp(t, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<size_t>(place);
    return glm::mix(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
}

/// A Catmull-Rom curve through evenly spaced stops, t from 0 to 1. A closed one ends where it began.
template <typename T>
T SmoothAt(const std::vector<T>& stops, float t, bool closed = false) {
    const int count = static_cast<int>(stops.size());
    if (count == 1) return stops[0];
    const int spans = closed ? count : count - 1;
    const float place = glm::clamp(t, 0.0f, 1.0f) * static_cast<float>(spans);
    const int span = std::min(static_cast<int>(place), spans - 1);
    const auto stop = [&](int i) -> T {
        if (closed) return stops[(i + count) % count];
        if (i < 0) return 2.0f * stops[0] - stops[1];
        return i < count ? stops[i] : 2.0f * stops[count - 1] - stops[count - 2];
    };
    const T a = stop(span - 1), b = stop(span), c = stop(span + 1), d = stop(span + 2);
    const float s = place - static_cast<float>(span);
    return b + 0.5f * s * (c - a + s * (2.0f * a - 5.0f * b + 4.0f * c - d + s * (3.0f * (b - c) + d - a)));
}
