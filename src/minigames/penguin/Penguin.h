#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Animator;
class ParticleSystem;
class RigidBody;

/// Flies an arc that every tap stretches, skips over the sea and floats there until its result is collected. Its
/// rigid body is switched off while it stands at the start, so that the garden pays for no physics.
class Penguin : public Component {
public:
    /// The height of the water's surface.
    static constexpr float BOUND_Y = -6.13f;

    /// From the launch until a second after the landing.
    bool IsFlying() const { return isFlying; }
    /// From the landing until `ResetPosition`.
    bool IsAfloat() const;
    /// Aims at the point `distance` ahead; `power`, from 0 to 1, decides the skips. Does nothing in flight.
    void Fire(float distance, float power);
    void ResetPosition();
    /// The velocity that carries a body between the points when thrown `initialAngle` degrees above the horizontal.
    static Vec3 GetVelocity(Vec3 currentPos, Vec3 targetPos, float initialAngle);

    void SetRotation_Flying();
    /// Beats the wings if the pointer went down in this frame, over the interface too.
    void Flap();
    void ActiveTrail(bool flag);

    /// Carries the follow camera.
    Handle<Node> FollowSideCam;
    Handle<ParticleSystem> LeftHandTrail;
    Handle<ParticleSystem> RightHandTrail;

    void OnAwake() override;
    void OnStart() override;

private:
    Routine Fly(Vec3 target, float power);
    void SpreadWings(float power);
    Routine Skip(float power);
    void Land();
    float Height() const;

    Handle<RigidBody> rb;
    Handle<Animator> PenguinAni;
    Vec3 startPosition{0};
    Vec3 startForward = FORWARD;
    Quat startRotation = NO_ROTATION;
    Vec3 prevPos{0};
    float flabPower = 0;
    bool isFlying = false;
};
