#include "world/effects/EffectAids.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "world/effects/EffectManager.h"

void Tumble::OnEnable() {
    const auto spin = [&] { return Random::Range(-MaxSpin, MaxSpin); };
    if (auto* body = Owner().Get<RigidBody>()) body->AngularVelocity = {spin(), spin(), spin()};
}

void ZoomScaler::OnFrame() {
    // 1 at a distance of 5.
    const float scale = std::max(2 * EffectManager::ScaleForCamera(), 0.5f);
    for (Node* effect : Effects) effect->SetLocalScale(scale);
}
