/*
 * Turns game time into births, and the age of each particle into a billboard. `Play` starts a
 * round, `OnLateFrame` removes the dead and calls `Advance`, which works out how many births are
 * due, and `Spawn` draws their random values once. After that a particle is not updated:
 * `PositionAt` computes its place from its age, both for `Submit` and for callers that ask.
 * `emitting`, `burstDue`, `elapsed` and `owed` describe the emission alone, so stopping or
 * restarting it leaves living particles as they are.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace {

constexpr float GRAVITY = 9.81f;
/// Particles closer to the camera than this many times their size fade, rather than fill the screen.
constexpr float NEAR_FADE_SIZES = 5;

float Pick(ParticleSettings::Range range) {
    return Random::Range(range.Min, range.Max);
}

/// Evenly among the directions at most `degrees` from straight up.
Vec3 RandomDirection(float degrees) {
    // Equal steps of height cut equal areas from a sphere, so drawing the height evenly, rather
    // than the angle, keeps directions from crowding around the pole.
    const float up = Random::Range(std::cos(degrees * DEG_TO_RAD), 1.0f);
    const float turn = Random::Range(0.0f, 2 * PI);
    const float out = std::sqrt(std::max(1 - up * up, 0.0f));
    return {out * std::cos(turn), up, out * std::sin(turn)};
}

/// Where a particle starts and which way it goes, in the emitter's space.
Ray RandomStart(const ParticleSettings& settings) {
    using Emitter = ParticleSettings::Emitter;
    const float share = Random::Range(0.0f, 1.0f);
    if (settings.From == Emitter::Box) {
        // Drawn in a statement of its own: C++ leaves the order of arguments open, and two draws
        // inside one call could swap y and z.
        const float y = Random::Range(0.0f, 1.0f);
        return {(Vec3(share, y, Random::Range(0.0f, 1.0f)) - 0.5f) * settings.BoxSize, UP};
    }
    if (settings.From == Emitter::Circle) {
        const Vec3 outwards = AngleAxis(share * 360, UP) * FORWARD;
        return {outwards * settings.Radius, outwards};
    }
    if (settings.From == Emitter::Cone) {
        const Vec3 direction = RandomDirection(settings.ConeAngle);
        const Vec3 outwards = AngleAxis(Random::Range(0.0f, 360.0f), UP) * FORWARD;
        // The square root spreads starts evenly over the disc, half of whose area lies beyond 0.71
        // of the radius. The cube root below does the same for a ball.
        return {outwards * settings.Radius * std::sqrt(share), direction};
    }
    const Vec3 direction = RandomDirection(settings.From == Emitter::Sphere ? 180 : 90);
    return {direction * settings.Radius * std::cbrt(share), direction};
}

/// Visits the systems at and under a node, without allocating.
void ForEachSystem(const Node& node, auto&& visit) {
    if (auto* system = node.Get<ParticleSystem>()) visit(*system);
    for (int i = 0; i < node.ChildCount(); ++i) ForEachSystem(node.Child(i), visit);
}

} // namespace

// Living particles stay. `Advance(0)` releases the burst within this call unless there is a delay.
// The walk begins at the children because this system has already started, and passes false
// because `ForEachSystem` itself goes all the way down.
void ParticleSystem::Play(bool withChildren) {
    emitting = burstDue = IsShown();
    elapsed = -Settings.Delay;
    owed = 0;
    Advance(0);
    for (int i = 0; withChildren && i < Owner().ChildCount(); ++i) {
        ForEachSystem(Owner().Child(i), [](ParticleSystem& child) { child.Play(false); });
    }
}

void ParticleSystem::Stop(bool withChildren) {
    emitting = false;
    if (withChildren) ForEachSystem(Owner(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Emit(int count, const Overrides& overrides) {
    if (IsShown()) Spawn(count, overrides, 0);
}

Vec3 ParticleSystem::ParticlePosition(int index) const {
    // Indices shift when `OnLateFrame` removes dead particles, and one out of range throws.
    const Particle& particle = particles.at(index);
    return PositionAt(particle, static_cast<float>(Time::Now() - particle.Birth));
}

bool ParticleSystem::IsShown() const {
    return IsEnabled() && Owner().IsActiveInTree();
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // Systems further down are left to their own `PlayOnEnable`.
    if (Settings.PlayOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    emitting = false;
    Clear();
}

void ParticleSystem::OnLateFrame() {
    const double now = Time::Now();
    // The dead go first, which makes room under `MaxParticles` for this frame's births.
    std::erase_if(particles, [&](const Particle& particle) { return now - particle.Birth >= particle.Lifetime; });
    Advance(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    // A step that is not finite would leave the emission owing NaN for ever.
    if (!emitting || !std::isfinite(seconds)) return;
    // Only time after the delay counts: from -0.01 a step of 0.02 leads to 0.01, and 0.01 seconds
    // are emitted.
    const float before = std::max(elapsed, 0.0f);
    elapsed += seconds;
    if (elapsed < 0) return;
    if (std::exchange(burstDue, false)) Spawn(Settings.Burst, {}, 0);

    const float emitted = (Settings.Loop ? elapsed : std::min(elapsed, Settings.Duration)) - before;
    // Fractions carry over: a rate of 30 at 60 frames a second owes 0.5 a frame, so one particle
    // is born every other frame.
    owed += emitted * Settings.Rate;
    const int count = Truncate(owed);
    owed -= static_cast<float>(count);
    Spawn(count, {}, emitted);

    if (elapsed < Settings.Duration) return;
    // The next round of a loop has no delay, and its burst comes with the next step.
    emitting = burstDue = Settings.Loop;
    elapsed = 0;
}

void ParticleSystem::Spawn(int count, const Overrides& overrides, float seconds) {
    using Scaling = ParticleSettings::Scaling;
    // Births beyond the limit are dropped, not put off.
    count = std::min(count, Settings.MaxParticles - ParticleCount());
    if (count <= 0) return;
    particles.reserve(Settings.MaxParticles);

    Vec3 origin = Owner().Position();
    Quat rotation = Owner().Rotation();
    if (Settings.FollowsCamera && Camera::Main) {
        origin = Camera::Main->Owner().Position();
        // Only the heading is kept, so looking up or down does not tip the falling weather.
        rotation = Euler(0, EulerAngles(Camera::Main->Owner().Rotation()).y, 0);
    }
    const Vec3 spread = Settings.ScalingMode == Scaling::Local ? Owner().LocalScale() : Owner().WorldScale();
    // At a world scale of 2, `Shape` doubles the spread of the starts but leaves size and speed
    // alone. The absolute value keeps both from turning negative on a mirrored node.
    const float scale = Settings.ScalingMode == Scaling::Shape ? 1 : std::abs(spread.x);

    for (int i = 0; i < count; ++i) {
        const Ray start = RandomStart(Settings);
        const Color color =
            Lerp(Settings.Color, Settings.OtherColor.value_or(Settings.Color), Random::Range(0.0f, 1.0f));
        // Four births over 0.02 seconds get the ages 0, 0.005, 0.01 and 0.015, so a long frame
        // does not release them in one clump. An overriding position replaces `ShapePosition` as
        // well as the random start.
        particles.push_back({
            .Birth = Time::Now() - seconds * i / count,
            .Origin = origin + rotation * (spread * overrides.Position.value_or(Settings.ShapePosition + start.Origin)),
            .Velocity = rotation * start.Direction * Pick(Settings.Speed) * scale,
            .Color = overrides.Color.value_or(color),
            .Lifetime = Pick(Settings.Lifetime),
            .Size = overrides.Size.value_or(Pick(Settings.Size)) * scale,
            .Scale = scale,
            .Gravity = GRAVITY * Settings.GravityMultiplier,
            .Angle = Random::Range(-Settings.Tilt, Settings.Tilt) * DEG_TO_RAD,
            .Spin = Random::Range(-Settings.Spin, Settings.Spin) * DEG_TO_RAD,
            .Phase = Random::Range(0.0f, 100.0f),
        });
    }
}

Vec3 ParticleSystem::PositionAt(const Particle& particle, float age) const {
    // The distance covered while the speed decays exponentially: with a drag of 2, no more than
    // half a second's worth of the starting speed. Gravity is not slowed. Drag and wander are read
    // from the settings here, so changing them also shifts particles already in flight.
    const float coasted = Settings.Drag > 0 ? (1 - std::exp(-Settings.Drag * age)) / Settings.Drag : age;
    const Vec3 position = particle.Origin + particle.Velocity * coasted - UP * (particle.Gravity * age * age / 2);
    if (Settings.Wander == 0) return position;
    const Vec3 phases = particle.Phase * Vec3(1, 1.7f, 2.9f);
    // Subtracting the sines at birth lets the straying begin at zero, so the particle does start
    // at its origin.
    const Vec3 strayed = glm::sin(phases + age * Vec3(1.7f, 1.1f, 1.3f)) - glm::sin(phases);
    return position + strayed * Vec3(0.5f, 0.25f, 0.5f) * Settings.Wander * particle.Scale;
}

void ParticleSystem::Submit(DrawList& list) const {
    using Facing = ParticleSettings::Facing;
    if (particles.empty()) return;
    const Color tint = SharedMaterial()->GetColor("_Color");
    const Vec3 planeRight = Settings.Faces == Facing::Ground ? RIGHT : list.Right;
    const Vec3 planeUp = Settings.Faces == Facing::Ground ? FORWARD : list.Up;

    for (const Particle& particle : particles) {
        const float age = std::max(static_cast<float>(Time::Now() - particle.Birth), 0.0f);
        const float life = Clamp01(age / particle.Lifetime);
        const Vec3 center = PositionAt(particle, age);
        // Growth is quick at first and shrinking slow: at half its life a particle with `EndSize`
        // 3 has 2.5 times its size, one with `EndSize` 0 still 0.75.
        const float size =
            particle.Size * Lerp(1.0f, Settings.EndSize, Settings.EndSize > 1 ? life * (2 - life) : life * life);

        Color color = particle.Color * tint;
        // A share of 0 never passes its test, so neither fade divides by zero.
        if (life < Settings.FadeIn) color.a *= life / Settings.FadeIn;
        if (1 - life < Settings.FadeOut) color.a *= (1 - life) / Settings.FadeOut;
        color.a *= 1 - Settings.Twinkle * (0.5f + 0.5f * std::sin(particle.Phase + age * 5));
        // Invisible up to half its size in front of the eye and at full strength from three sizes
        // on: for 0.2, from 0.1 to 0.6. Whatever lies behind the eye is skipped too.
        color.a *= Clamp01(glm::dot(center - list.Eye, list.Forward) / (size * NEAR_FADE_SIZES) * 2 - 0.2f);
        if (color.a <= 0) continue;

        const float angle = particle.Angle + particle.Spin * age;
        Vec3 across = planeRight * std::cos(angle) + planeUp * std::sin(angle);
        Vec3 up = planeUp * std::cos(angle) - planeRight * std::sin(angle);
        if (Settings.Faces == Facing::Motion) {
            // The way is taken from where the particle will be one fixed step later, so drag,
            // gravity and wander bend it. Tilt and spin have no effect here, since both axes are
            // replaced.
            up = Normalized(PositionAt(particle, age + Time::FIXED_STEP) - center) * Settings.Stretch;
            across = Normalized(glm::cross(up, center - list.Eye));
        }
        list.Billboards.push_back({
            .Corners = DrawList::CornersAround(center, across * size / 2.0f, up * size / 2.0f),
            .Uv = ParticleAtlas::Uv(Settings.Shape),
            .Color = color,
            .Texture = &ParticleAtlas::Pictures(),
            .Queue = SharedMaterial()->RenderQueue,
            .Additive = Settings.Additive,
            .Lit = !Settings.Additive,
        });
    }
}
