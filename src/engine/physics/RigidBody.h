#pragma once

#include <memory>

#include "engine/scene/Node.h"

/// Moves its node by gravity and forces. With a box or sphere collider on the same node it bounces off solid colliders;
/// bodies pass through each other. Setting the node's pose moves the body there.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    // Read whenever it becomes live.
    float Mass = 1;
    float Drag = 0; ///< The share of its speed lost in a second, 0 to 1.
    float Bounciness = 0.4f;
    float Friction = 0.6f;

    bool UseGravity = true;
    /// A frozen body loses its speed.
    bool FreezePosition = false;
    bool FreezeRotation = false;

    Vec3 Velocity{0};
    Vec3 AngularVelocity{0}; ///< Radians a second.

    /// Acts through the next fixed step only.
    void AddForce(Vec3 force) { pendingForce += force; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    struct Body;

    void BeforeStep();
    void AfterStep();
    void ShowBetweenSteps(float fraction);

    std::unique_ptr<Body> body;
    Vec3 pendingForce{0};
};
