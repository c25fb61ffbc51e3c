/*
 * Shows the states of plants. `Plant` collects its animator and renderers when it wakes, swaps the
 * renderers' material for the shop states, and plays its bursts through `EffectManager`. `ZQPlant`
 * instead drives a flower animator and a particle system of its own, which `OnClick` switches by
 * whether the plant is complete.
 */
#include "world/units/Plant.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "world/effects/EffectManager.h"
#include "world/sound/ZQKilnSoundPlayer.h"
#include "world/units/MeshStates.h"

namespace {

void TintEffect(ParticleSystem* effect, eUnitColor color) {
    if (effect) effect->OwnMaterial()->SetColor("_Color", MaterialManager::ConvertEnumToColor(color));
}

} // namespace

void Plant::OnAwake() {
    aniForPlant = Owner().Get<Animator>();
    TintEffect(effectForPlant, plantColor);
    // Inactive children are included, so parts that are hidden now also take on the material of a
    // later state.
    PlantMeshRenderer = MeshStates::RenderersUnder(Owner());
}

void Plant::OnCreate() {
    if (aniForPlant) aniForPlant->SetBool("On", true);
    EffectManager::Instance->Play_PlantGradeUp(Owner().Position());
}

void Plant::PlayLevelUpEffect() {
    ZQKilnSoundPlayer::Instance->PlayBloomUp();
    EffectManager::Instance->Play_PlantLevelUp(Owner().Position());
}

void Plant::PlayGradeUpEffect() {
    ZQKilnSoundPlayer::Instance->PlayGradeUpFlower();
    EffectManager::Instance->Play_PlantGradeUp(Owner().Position());
}

void Plant::PlayPopAnimation() {
    if (aniForPlant) aniForPlant->SetTrigger("Pop");
}

void Plant::SetOriginMesh() {
    MeshStates::Apply(PlantMeshRenderer, Materials::STANDARD);
}

void Plant::SetBlackMesh() {
    MeshStates::Apply(PlantMeshRenderer, Materials::BLACK);
}

void Plant::SetRedMesh() {
    MeshStates::Apply(PlantMeshRenderer, Materials::RED);
}

void Plant::SetGrayMesh() {
    MeshStates::Apply(PlantMeshRenderer, Materials::GRAY);
}

void Plant::ResizeMeshBound() {
    // A preview may be made under an inactive row, before it has woken.
    if (PlantMeshRenderer.empty()) PlantMeshRenderer = MeshStates::RenderersUnder(Owner());
    // Each renderer with an extent other than 0 rescales the whole plant, not just itself, so the
    // factors multiply from one pass to the next.
    for (const auto& renderer : PlantMeshRenderer) {
        MeshStates::FitPortrait(Owner(), MeshStates::PortraitExtent(*renderer));
    }
}

void ZQPlant::OnAwake() {
    TintEffect(TreeEffect, PlantColor);
}

void ZQPlant::OnClick(bool isComplete, bool changedThisTime) {
    if (AniForFlower) AniForFlower->SetBool("On", isComplete);
    // A plant that was already complete stays open without another burst.
    if (isComplete && changedThisTime) PlayLevelUpEffect();
    if (!isComplete && TreeEffect) TreeEffect->Owner().SetActive(false);
}

void ZQPlant::PlayLevelUpEffect() {
    ZQKilnSoundPlayer::Instance->PlayBloomUp();
    if (!TreeEffect) return;
    // `OnClick` deactivates this node while the plant is incomplete, so it is activated again
    // before it plays. The sound is heard even when there is no effect.
    TreeEffect->Owner().SetActive(true);
    TreeEffect->Play();
}
