/*
 * Angle wrapping, bounded steps, rotations and box transforms, with no state kept between calls.
 * Angles pass in and out in degrees and become radians only around the trigonometry. Euler joins
 * three AngleAxis turns, while EulerAngles and LookRotation go through a matrix whose columns are
 * the right, up and forward axes.
 */
#include "engine/core/Math.h"

float Repeat(float value, float length) {
    // For -90 and 360 the floor is -1, which gives 270. Rounding may land just past either end,
    // hence the clamp; the result can equal the length.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float SignedAngle(float degrees) {
    const float angle = Repeat(degrees, 360);
    return angle > 180 ? angle - 360 : angle;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3(0);
}

Quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, UP) * AngleAxis(pitch, RIGHT) * AngleAxis(roll, FORWARD);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 angles(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(axes[0].y, axes[1].y));
    // Looking straight up or down, yaw and roll turn about the same line, so yaw takes the whole
    // turn and roll is 0.
    if (level < 1e-4f) angles = {angles.x, std::atan2(-axes[0].z, axes[0].x), 0};
    angles *= RAD_TO_DEG;
    // Rounding must not turn an angle of 0 into one of 360.
    for (int i = 0; i < 3; ++i) angles[i] = angles[i] < -1e-3f ? angles[i] + 360 : std::max(angles[i], 0.0f);
    return angles;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * DEG_TO_RAD, Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return NO_ROTATION;
    Vec3 right = Normalized(glm::cross(up, forward));
    // An up that is zero or parallel to forward yields no right axis, so another is chosen.
    if (right == Vec3(0)) right = std::abs(forward.y) > 0.9f ? RIGHT : Normalized(glm::cross(UP, forward));
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat Slerp(Quat from, Quat to, float factor) {
    return glm::normalize(glm::slerp(from, to, Clamp01(factor)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Extents();
    // Absolute columns add up the farthest reach on each axis, whichever way the box is turned.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}
