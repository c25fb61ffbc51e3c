#pragma once

#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/ParticleShape.h"

/// What a particle system emits and how its particles live. Lengths are multiplied by the system's scale.
struct ParticleSettings {
    /// Each particle draws its own value between the two.
    struct Range {
        Range(float value) : Min(value), Max(value) {}
        Range(float min, float max) : Min(min), Max(max) {}

        float Min;
        float Max;
    };

    /// Where particles start and which way they leave, about the node's +y.
    enum class Emitter {
        Sphere,     ///< Within `Radius`, outwards.
        Hemisphere, ///< The upper half of that.
        Cone,       ///< From a disc of `Radius`, upwards within `ConeAngle`.
        Circle,     ///< From a level ring of `Radius`, outwards.
        Box,        ///< Within `BoxSize`, upwards; a negative speed sends them down.
    };
    enum class Facing {
        Camera,
        Ground, ///< Lying level, as a ripple does.
        Motion, ///< Pointing along its way and `Stretch` times as long as wide.
    };
    enum class Scaling {
        Hierarchy, ///< By the node's world scale.
        Local,     ///< By the node's own scale only.
        Shape,     ///< The world scale spreads the starting points and changes nothing else.
    };

    ParticleShape Shape = ParticleShape::Glow;
    /// Each particle's colour lies between these two.
    ::Color Color{1};
    std::optional<::Color> OtherColor;
    /// Shines: it is added to the picture and the night does not dim it.
    bool Additive = false;
    Facing Faces = Facing::Camera;
    float Stretch = 4;

    /// Starts playing whenever it is enabled.
    bool PlayOnEnable = false;
    bool Loop = false;
    /// Seconds of emitting; with `Loop`, the time between bursts.
    float Duration = 1;
    float Delay = 0;
    /// Particles at the start, and then each second.
    int Burst = 0;
    float Rate = 0;
    int MaxParticles = 500;

    Emitter From = Emitter::Sphere;
    float Radius = 0;
    float ConeAngle = 25;
    Vec3 BoxSize{1};
    /// The emitter's place in the node's space.
    Vec3 ShapePosition{0};
    /// For weather: the emitter's space is at the main camera, level, with +z the way it looks.
    bool FollowsCamera = false;
    Scaling ScalingMode = Scaling::Hierarchy;

    Range Lifetime{1};
    Range Speed{1};
    Range Size{0.2f};
    /// The size at the end of life, as a multiple of that at birth.
    float EndSize = 1;
    /// Of 9.81 a second squared, whatever the scale.
    float GravityMultiplier = 0;
    /// How fast the starting speed dies away, per second.
    float Drag = 0;
    /// The most a particle is turned at birth, and the most it turns each second, in degrees either way.
    float Tilt = 0;
    float Spin = 0;
    /// How far it strays from its path, as a flake or a firefly does.
    float Wander = 0;
    /// From 0 to 1: how deeply it blinks.
    float Twinkle = 0;
    /// The shares of its life that it spends appearing and disappearing.
    float FadeIn = 0.05f;
    float FadeOut = 0.4f;
};

/// Emits small flat shapes on game time. Once born they live in world space, so a system can be moved and played
/// again while its earlier particles fly on. Disabling it removes them. Its material's "_Color" tints them all.
class ParticleSystem : public Drawable {
public:
    /// Replaces settings for one call of `Emit`.
    struct Overrides {
        std::optional<::Color> Color;
        std::optional<float> Size;
        /// In the node's space.
        std::optional<Vec3> Position;
    };

    ParticleSystem() : Drawable(Materials::PARTICLE) {}

    /// Starts over, with a new burst. A system that is not shown stays still.
    void Play(bool withChildren = true);
    /// Ends the emitting; the particles live out their time.
    void Stop(bool withChildren = true);
    void Clear() { particles.clear(); }
    /// Emits at once, playing or not.
    void Emit(int count) { Emit(count, Overrides()); }
    void Emit(int count, const Overrides& overrides);

    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    Vec3 ParticlePosition(int index) const;

    void Submit(DrawList& list) const override;

    ParticleSettings Settings;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    /// Fixed at birth: where it is follows from its age, so nothing is moved in a frame that is not drawn.
    struct Particle {
        double Birth;
        Vec3 Origin;
        Vec3 Velocity;
        ::Color Color;
        float Lifetime, Size, Scale, Gravity, Angle, Spin, Phase;
    };

    /// Unlike `IsLive`, already true while the creation hooks run.
    bool IsShown() const;
    void Advance(float seconds);
    /// Births are spread over the `seconds` just past.
    void Spawn(int count, const Overrides& overrides, float seconds);
    Vec3 PositionAt(const Particle& particle, float age) const;

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    /// Seconds into the current round; negative during the delay.
    float elapsed = 0;
    float owed = 0;
};
