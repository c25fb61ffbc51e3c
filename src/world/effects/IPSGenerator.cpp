/*
 * Two ways to make particles at a point: PSGenerator_Scale moves and resizes its node and replays
 * it, while PSManualBurst leaves its node in place and shifts the emitting shape.
 */
#include "world/effects/IPSGenerator.h"

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

void PSGenerator_Scale::OnAwake() {
    PS = Owner().Get<ParticleSystem>();
    // Kept from the start so that each scale applies to the original value and repeated bursts do
    // not compound.
    BasicGravityFactor = PS->Settings.GravityMultiplier;
}

void PSGenerator_Scale::GenerateParticle(Vec3 position, float scale) {
    Owner().SetPosition(position);
    Owner().SetLocalScale(scale);
    ScaleGravity(scale);
    for (const auto& child : Childrens) child->ScaleGravity(scale);
    PS->Play();
}

void PSGenerator_Scale::ScaleGravity(float scale) {
    PS->Settings.GravityMultiplier = BasicGravityFactor * scale;
}

void PSManualBurst::OnAwake() {
    PS = Owner().Get<ParticleSystem>();
    PS->Play();
}

void PSManualBurst::DoEmit(Vec3 position) {
    const Node& node = Owner();
    // Undoes the node's rotation and scale: unrotated at scale 2, x 6 becomes x 3. No scale
    // component may be 0.
    PS->Settings.ShapePosition = glm::inverse(node.LocalRotation()) * position / node.LocalScale();
    PS->Emit(Random::Range(Burst_Min, Burst_Max + 1));
}

void PSGenerator_ShapeEmit::GenerateParticle(Vec3 position) {
    for (const auto& burst : ParticleList) burst->DoEmit(position);
}
