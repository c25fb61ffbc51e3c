/*
 * Paints twelve white shapes into one 256 by 192 image, a 64-pixel cell for each, and tells where
 * each cell lies in the texture. `PaintAll` turns every pixel into a point of its cell, `Paint`
 * turns that point into opacity and grey, and `Uv` finds the cell again from the shape's number.
 * Both count cells in the order of `ParticleShape`, row by row from the top left, so enum and grid
 * must change together.
 */
#include "engine/render/ParticleShape.h"

#include <algorithm>

#include "engine/render/Texture.h"

// Shapes are functions of a point between (-1, -1) and (1, 1), y up. Outlines are signed distances, negative inside.

namespace {

constexpr int CELL = 64;
constexpr int COLUMNS = 4;
constexpr int ROWS = 3;
constexpr int MARGIN = 3;
// Pixels per unit: 64 / 2 - 3 = 29, which leaves a gap of three pixels between the unit square and
// the cell's edge.
constexpr float HALF_PICTURE = CELL / 2.0f - MARGIN;

struct Ink {
    float Alpha;
    float Brightness = 1;
};

float Inside(float distance) {
    return Clamp01(0.5f - distance * HALF_PICTURE * 0.7f);
}

float Falloff(float distance) {
    const float rest = Clamp01(1 - distance * distance);
    return rest * rest * rest;
}

float Disc(Vec2 point, Vec2 center, float radius) {
    return glm::distance(point, center) - radius;
}

/// A line whose thickness goes from one radius to another.
float Stroke(Vec2 point, Vec2 from, Vec2 to, float fromRadius, float toRadius) {
    // The clamp rounds off both ends. `from` and `to` must differ, or this divides by zero.
    const float along = Clamp01(glm::dot(point - from, to - from) / glm::dot(to - from, to - from));
    return Disc(point, Lerp(from, to, along), Lerp(fromRadius, toRadius, along));
}

/// Folds the plane into one half of the upright one of `arms` equal wedges.
Vec2 Fold(Vec2 point, int arms) {
    const float wedge = 2 * PI / static_cast<float>(arms);
    // With five arms the wedge is 72 degrees: a point 100 degrees from upright folds to 28, one at
    // 50 to 22. What is drawn once along +y therefore shows on every arm.
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), wedge));
    return Vec2(std::sin(angle), std::cos(angle)) * glm::length(point);
}

Ink Paint(ParticleShape shape, Vec2 point) {
    const float radius = glm::length(point);
    const Vec2 mirrored(std::abs(point.x), point.y);
    const float lowerShade = 0.93f + 0.07f * point.y;
    switch (shape) {
        case ParticleShape::Glow: return {Falloff(radius)};
        case ParticleShape::Dot: return {Inside(radius - 0.9f), lowerShade};
        case ParticleShape::Puff:
            return {
                1 - glm::smoothstep(-0.22f, 0.06f, std::min(radius - 0.6f, Disc(Fold(point, 5), {0, 0.48f}, 0.44f))),
                lowerShade};
        case ParticleShape::Star:
            return {Inside(Stroke(Fold(point, 5), {0, 0}, {0, 0.84f}, 0.52f, 0.11f)), 1 - 0.1f * radius};
        case ParticleShape::Sparkle:
            return {std::max(Inside((std::sqrt(mirrored.x) + std::sqrt(std::abs(point.y)) - 1.02f) * 0.5f),
                             0.55f * Falloff(radius * 1.2f))};
        case ParticleShape::Heart:
            return {Inside(Stroke(mirrored, {0.42f, 0.32f}, {0, -0.74f}, 0.5f, 0.1f)), lowerShade};
        case ParticleShape::Leaf: return {Inside(Disc(mirrored, {-0.68f, 0}, 1.17f)), point.x > 0 ? 0.84f : 1};
        case ParticleShape::Petal:
            // `max` with a negated distance cuts a notch out of the top, whereas `min` joins
            // shapes.
            return {
                Inside(std::max(Stroke(point, {0, 0.28f}, {0, -0.8f}, 0.6f, 0.12f), -Disc(point, {0, 0.95f}, 0.22f))),
                lowerShade};
        case ParticleShape::Drop: return {Inside(Stroke(point, {0, -0.35f}, {0, 0.88f}, 0.56f, 0.04f)), lowerShade};
        case ParticleShape::Flake: {
            const Vec2 arm = Fold(point, 6);
            const float twig = Stroke(arm, {0, 0.42f}, {0.22f, 0.62f}, 0.07f, 0.06f);
            return {std::max(Inside(std::min(Stroke(arm, {0, 0}, {0, 0.86f}, 0.11f, 0.07f), twig)),
                             0.6f * Falloff(radius))};
        }
        // Opaque at radius 0.84, gone at 0.69 and 0.99.
        case ParticleShape::Ring: return {Falloff((radius - 0.84f) / 0.15f)};
        case ParticleShape::Streak:
            return {Falloff(point.x) * Clamp01(1 - point.y * point.y) * (0.75f + 0.25f * point.y)};
    }
    return {0};
}

Image PaintAll() {
    Image image{CELL * COLUMNS, CELL * ROWS, {}};
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            // Samples pixel centres; the negative divisor turns rows counted downwards into y up.
            const Vec2 point = (Vec2(x % CELL, y % CELL) + 0.5f - CELL / 2.0f) / Vec2(HALF_PICTURE, -HALF_PICTURE);
            const Ink ink = Paint(static_cast<ParticleShape>(y / CELL * COLUMNS + x / CELL), point);
            for (float channel : {ink.Brightness, ink.Brightness, ink.Brightness, ink.Alpha}) {
                image.Pixels.push_back(static_cast<std::uint8_t>(Clamp01(channel) * 255));
            }
        }
    }
    return image;
}

} // namespace

const Texture& ParticleAtlas::Pictures() {
    static const Texture texture(PaintAll());
    return texture;
}

Vec4 ParticleAtlas::Uv(ParticleShape shape) {
    const int index = static_cast<int>(shape);
    // `Flake` is 9: column 9 % 4 = 1 and row 9 / 4 = 2, hence (0.25, 0.67) to (0.5, 1).
    const Vec2 corner(index % COLUMNS, index / COLUMNS);
    const Vec2 cells(COLUMNS, ROWS);
    return {corner / cells, (corner + 1.0f) / cells};
}
