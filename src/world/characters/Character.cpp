/*
 * Sets up a figure's animator and renderer, swaps the material on its renderers and times its
 * pauses. A shop figure is also fitted to its picture, and its `OnFrame` switches the walk
 * animation on or off whenever a pause is over.
 */
#include "world/characters/Character.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "world/units/MeshStates.h"

void Character::Initialize(int uniqIndex, int groupID, float speedFactor) {
    if (!CharacterAnimator) CharacterAnimator = Owner().Get<Animator>();
    // A renderer set beforehand, as by `CopyFrom`, is kept.
    if (!CharacterMeshRenderer) CharacterMeshRenderer = Owner().GetInChildren<MeshRenderer>();
    Speed = speedFactor;
    UniqIndex = uniqIndex;
    GroupID = groupID;
}

void Character::SetOriginMesh() {
    SetMeshState(Materials::STANDARD);
}

void Character::SetBlackMesh() {
    SetMeshState(Materials::BLACK);
}

void Character::SetRedMesh() {
    SetMeshState(Materials::RED);
}

void Character::SetGrayMesh() {
    SetMeshState(Materials::GRAY);
}

void Character::SetMeshState(std::string_view materialKey) {
    // Without a main renderer the additional ones keep their material too, since they copy the
    // main one's.
    if (!CharacterMeshRenderer) return;
    CharacterMeshRenderer->SetSharedMaterial(Materials::Find(materialKey));
    for (MeshRenderer* renderer : AdditionalRenderers) {
        if (renderer) renderer->SetSharedMaterial(CharacterMeshRenderer->SharedMaterial());
    }
}

void Character::SetAnimationMove(bool isMove) {
    if (CharacterAnimator) CharacterAnimator->SetBool("walk", isMove);
}

void Character::RestartMoveTimer() {
    CoolTimeToMoveRandom = Time::Now();
    NextMovePeriod = Random::Range(5.0f, 10.0f);
}

bool Character::IsMoveDue() const {
    // A pause of 7 seconds begun at 100 is over once the clock has passed 107. Before the first
    // restart both fields are 0, so a move is due as soon as the clock has left 0.
    return Time::Now() - CoolTimeToMoveRandom > NextMovePeriod;
}

void ShopCharacter::Initialize(int uniqIndex, int groupID, float speedFactor) {
    // The base looks up the renderer that the fitting may measure, so it goes first.
    Character::Initialize(uniqIndex, groupID, speedFactor);
    ResizeMeshBound();
}

void ShopCharacter::CopyFrom(MeshRenderer* main, const std::vector<Handle<MeshRenderer>>& additional,
                             float manualBoundsSize) {
    CharacterMeshRenderer = main;
    AdditionalRenderers = additional;
    ManualBoundsSize = manualBoundsSize;
}

void ShopCharacter::ResizeMeshBound() {
    if (ManualBoundsSize != 0) {
        MeshStates::FitPortrait(Owner(), ManualBoundsSize);
    } else if (CharacterMeshRenderer) {
        MeshStates::FitPortrait(Owner(), MeshStates::PortraitExtent(*CharacterMeshRenderer));
    }
}

void ShopCharacter::OnFrame() {
    if (!IsMoveDue()) return;
    // Walking and resting take turns, and a new period is drawn for each.
    IsMoving = !IsMoving;
    SetAnimationMove(IsMoving);
    RestartMoveTimer();
}
