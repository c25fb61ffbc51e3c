/*
 * One component gives a rigid body a random spin and an optional push whenever it is enabled; the
 * other resizes a list of effects each frame.
 */
#include "world/effects/EffectAids.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "world/effects/EffectManager.h"

void Tumble::OnEnable() {
    const auto spin = [&] { return Random::Range(-MaxSpin, MaxSpin); };
    auto* body = Owner().Get<RigidBody>();
    if (!body) return;
    body->AngularVelocity = {spin(), spin(), spin()};
    if (Drift == 0) return;
    // The random yaw keeps the push horizontal, and adding it preserves any existing velocity. A
    // Drift of 2 at scale 0.5 gives 1 unit a second.
    body->Velocity += Euler(0, Random::Range(0.0f, 360.0f), 0) * Vec3(0, 0, Drift * Owner().WorldScale().x);
}

void ZoomScaler::OnFrame() {
    // 1 at a distance of 5.
    const float scale = std::max(2 * EffectManager::ScaleForCamera(), 0.5f);
    for (Node* effect : Effects) effect->SetLocalScale(scale);
}
