/*
 * Recipes that turn a few numbers, such as colours, count and size, into full particle settings.
 * Each starts, directly or through another recipe, from Burst, which emits a fixed count at once,
 * or from Endless, which loops at a rate, and then overrides fields. Ripple builds on Halo,
 * Fountain on Scatter and Petals on Flutter. A later assignment replaces what the base set, so the
 * fields a recipe leaves alone change with its base.
 */
#include "scenes/garden/Particles.h"

namespace {

using Emitter = ParticleSettings::Emitter;
using Facing = ParticleSettings::Facing;

/// Room for several overlapping plays of one effect.
constexpr int OVERLAPS = 12;

ParticleSettings Burst(ParticleShape shape, uint32_t color, uint32_t other, int count, float size) {
    ParticleSettings burst;
    burst.Shape = shape;
    burst.Color = Rgb(color);
    burst.OtherColor = Rgb(other);
    burst.Additive = shape == ParticleShape::Glow || shape == ParticleShape::Sparkle;
    burst.Duration = 0;
    burst.Burst = count;
    // A burst of 14 gets room for 168. A count of 0 gives no room at all, so Endless sets its own
    // limit.
    burst.MaxParticles = count * OVERLAPS;
    burst.Size = {size * 0.6f, size};
    // These shapes look natural at any angle and get the wide turn; the others, such as hearts and
    // drops, stay nearly upright.
    const bool turns = shape == ParticleShape::Leaf || shape == ParticleShape::Petal || shape == ParticleShape::Star ||
                       shape == ParticleShape::Flake;
    burst.Tilt = turns ? 180 : 20;
    burst.Spin = turns ? 220 : 30;
    return burst;
}

ParticleSettings Endless(ParticleShape shape, uint32_t color, uint32_t other, float rate, float size) {
    ParticleSettings stream = Burst(shape, color, other, 0, size);
    stream.PlayOnEnable = stream.Loop = true;
    stream.Duration = 1;
    stream.Rate = rate;
    // The limit has to cover rate times the longest lifetime: rain needs 950 * 0.6 = 570 and snow
    // 170 * 3.5 = 595, so raising either means raising this.
    stream.MaxParticles = 600;
    stream.From = Emitter::Box;
    stream.FadeIn = stream.FadeOut = 0.2f;
    return stream;
}

} // namespace

ParticleSettings Particles::Flash(uint32_t color, float size) {
    ParticleSettings flash = Burst(ParticleShape::Glow, color, color, 1, size);
    flash.Color.a = flash.OtherColor->a = 0.6f;
    // Half the size with an EndSize of 2, so the flash ends at the size asked for: 1.6 runs from
    // 0.8 to 1.6.
    flash.Size = size / 2;
    flash.EndSize = 2;
    flash.Speed = 0;
    flash.Lifetime = 0.35f;
    flash.FadeOut = 0.8f;
    return flash;
}

ParticleSettings Particles::Halo(uint32_t color, float size) {
    ParticleSettings ring = Burst(ParticleShape::Ring, color, color, 1, size);
    ring.Size = size / 5;
    ring.EndSize = 5;
    ring.Speed = 0;
    ring.Lifetime = 0.4f;
    ring.FadeOut = 0.8f;
    return ring;
}

ParticleSettings Particles::Ripple(uint32_t color, float size, float delay) {
    ParticleSettings ring = Halo(color, size);
    ring.Faces = Facing::Ground;
    // A little above the ground, so that the flat ring does not fight it for depth.
    ring.ShapePosition = UP * 0.03f;
    ring.Lifetime = 0.7f;
    ring.Delay = delay;
    return ring;
}

ParticleSettings Particles::Scatter(ParticleShape shape, uint32_t color, uint32_t other, int count, float size,
                                    float speed) {
    ParticleSettings scatter = Burst(shape, color, other, count, size);
    scatter.Speed = {speed * 0.55f, speed};
    scatter.Drag = 4;
    scatter.Lifetime = {0.55f, 0.9f};
    scatter.EndSize = 0.3f;
    scatter.FadeOut = 0.25f;
    return scatter;
}

// Gravity and launch speed grow together, so a faster fountain goes higher but takes as long to
// come down: 2.4 gets 0.384, 5 gets 0.8.
ParticleSettings Particles::Fountain(ParticleShape shape, uint32_t color, uint32_t other, int count, float size,
                                     float speed) {
    ParticleSettings fountain = Scatter(shape, color, other, count, size, speed);
    fountain.From = Emitter::Cone;
    fountain.ConeAngle = 42;
    fountain.Radius = size / 2;
    fountain.Drag = 0.8f;
    // Back near the ground at the end of its life.
    fountain.GravityMultiplier = speed * 0.16f;
    fountain.EndSize = 0.6f;
    return fountain;
}

ParticleSettings Particles::Rise(ParticleShape shape, uint32_t color, uint32_t other, int count, float size,
                                 float radius) {
    ParticleSettings rise = Burst(shape, color, other, count, size);
    // Half appears at once and the rest streams in over Duration: of 7, 3 burst and 4 follow at a
    // rate of 13.3. The subtraction gives the odd one to the stream.
    rise.Burst = count / 2;
    rise.Duration = 0.3f;
    rise.Rate = static_cast<float>(count - rise.Burst) / rise.Duration;
    rise.From = Emitter::Cone;
    rise.ConeAngle = 14;
    rise.Radius = radius;
    rise.Speed = {1.2f, 3};
    rise.Drag = 1.6f;
    rise.Lifetime = {0.8f, 1.3f};
    rise.Wander = 0.2f;
    rise.EndSize = 0.4f;
    return rise;
}

// Speed, radius, gravity and wander are multiples of the size, so one number scales the motion as
// well: 0.6 gives speeds from 2.4 to 5.4 and a radius of 1.2.
ParticleSettings Particles::Flutter(ParticleShape shape, uint32_t color, uint32_t other, int count, float size) {
    ParticleSettings flutter = Burst(shape, color, other, count, size);
    flutter.Radius = size * 2;
    flutter.Speed = {size * 4, size * 9};
    flutter.Drag = 2.5f;
    flutter.GravityMultiplier = size * 0.3f;
    flutter.Wander = size * 2.5f;
    flutter.Lifetime = {1.2f, 1.9f};
    return flutter;
}

ParticleSettings Particles::Dust(uint32_t color, int count, float size) {
    ParticleSettings dust = Burst(ParticleShape::Puff, color, color, count, size);
    dust.Color.a = 0.7f;
    dust.From = Emitter::Circle;
    dust.Radius = size * 0.3f;
    dust.ShapePosition = UP * size * 0.4f;
    dust.Speed = {size * 4, size * 7};
    dust.Drag = 4.5f;
    dust.Lifetime = {0.45f, 0.7f};
    dust.EndSize = 1.6f;
    dust.FadeOut = 0.7f;
    return dust;
}

ParticleSettings Particles::Petals(const Bounds& extent) {
    // Takes the model to stand at height 0, so that its top is its height. At 4 the petals measure
    // up to 0.25 and start around height 3.
    const float height = extent.Max.y;
    ParticleSettings petals = Flutter(ParticleShape::Petal, 0xFFFFFF, 0xF0E6E6, 8, 0.05f + height * 0.05f);
    petals.ShapePosition = UP * height * 0.75f;
    petals.Radius = height * 0.3f;
    return petals;
}

ParticleSettings Particles::Glints(const Bounds& extent) {
    ParticleSettings glints = Endless(ParticleShape::Sparkle, 0xFFFFFF, 0xFFE08A, 2.5f, 0.24f);
    glints.MaxParticles = 8;
    glints.ShapePosition = extent.Center() + UP * 0.1f;
    glints.BoxSize = extent.Size() * 1.2f;
    glints.Speed = 0.12f;
    glints.Lifetime = 1;
    glints.FadeIn = glints.FadeOut = 0.5f;
    return glints;
}

ParticleSettings Particles::Drift(float side, float rate) {
    ParticleSettings drift = Endless(ParticleShape::Petal, 0xFFFFFF, 0xFFC4D6, rate, 0.05f + side * 0.003f);
    // Box and position grow together: at side 7 and at side 30 alike the lower edge lies at 0.7,
    // and only the top rises.
    drift.BoxSize = {side, 1 + side * 0.1f, side};
    drift.ShapePosition = UP * (1.2f + side * 0.05f);
    drift.Speed = {-0.22f, -0.1f};
    drift.Wander = 0.9f;
    drift.Spin = 90;
    drift.Lifetime = {6, 9};
    return drift;
}

ParticleSettings Particles::Fireflies(float side, float rate) {
    ParticleSettings flies = Endless(ParticleShape::Glow, 0xFFF09A, 0xC8FF8C, rate, 0.11f + side * 0.007f);
    flies.BoxSize = {side, 1 + side * 0.05f, side};
    flies.ShapePosition = UP * (0.7f + side * 0.025f);
    flies.Speed = {-0.03f, 0.08f};
    flies.Wander = 0.6f;
    flies.Twinkle = 0.7f;
    flies.Lifetime = {4, 7};
    return flies;
}

ParticleSettings Particles::Rain() {
    ParticleSettings rain = Endless(ParticleShape::Streak, 0xFFFFFF, 0xBFE6FF, 950, 0.055f);
    // The box goes along with the camera, so a small volume is enough to fill the view.
    rain.FollowsCamera = true;
    rain.BoxSize = {6, 4, 3.6f};
    rain.ShapePosition = {0, 0.7f, 2.8f};
    rain.Faces = Facing::Motion;
    rain.Stretch = 6;
    rain.Speed = {-6, -4.5f};
    rain.Lifetime = 0.6f;
    return rain;
}

ParticleSettings Particles::Snow() {
    ParticleSettings snow = Endless(ParticleShape::Flake, 0xFFFFFF, 0xE6F6FB, 170, 0.11f);
    snow.FollowsCamera = true;
    snow.BoxSize = {9, 6, 6};
    snow.ShapePosition = {0, -0.3f, 3.8f};
    snow.Speed = {-0.8f, -0.45f};
    snow.Wander = 0.4f;
    snow.Spin = 70;
    snow.Lifetime = {2.5f, 3.5f};
    return snow;
}
