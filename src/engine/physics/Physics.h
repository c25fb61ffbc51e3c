#pragma once

#include <optional>

#include "engine/physics/Collider.h"

struct RayHit {
    Node& Owner() const { return Target->Owner(); }

    Collider* Target;
    Vec3 Point;
    float Distance;
    /// Of the surface hit, in world space. A mesh's triangle faces its front as drawn, the side from which its corners
    /// run clockwise, whichever side the ray comes from.
    Vec3 Normal{0};
};

/// Rays and the simulation of rigid bodies.
class Physics {
public:
    static inline const Vec3 GRAVITY{0, -9.81f, 0};
    static constexpr float FARTHEST = 10'000;

    /// The nearest hit among the live colliders on those layers. A box or sphere around the origin is not hit.
    static std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = Layers::HITTABLE,
                                         float maxDistance = FARTHEST);

    /// The engine's turn after each round of fixed steps.
    static void FixedStep();
    /// Puts bodies between their last two steps, so that they move smoothly at any frame rate.
    static void Interpolate(float fraction);
};
