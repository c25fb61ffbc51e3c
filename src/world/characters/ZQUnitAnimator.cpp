/*
 * Swap stores the start, the target and the vector between them and fires a trigger; the fixed
 * steps then place the node by PosBlendRatio. The slide has no clock here: it follows that ratio
 * until the state leaves Moving.
 */
#include "world/characters/ZQUnitAnimator.h"

#include "engine/animation/Animator.h"

void ZQPosAni::StartMove(Vec3 destination) {
    OriginalPos = Owner().LocalPosition();
    DestPos = destination;
    MoveVec = destination - OriginalPos;
    MovingState = eMovingState::Moving;
}

void ZQPosAni::OnFixedStep() {
    // Computed from the start, not added up: from x 2 to x 6, a ratio of 0.25 gives x 3.
    if (MovingState == eMovingState::Moving) Owner().SetLocalPosition(OriginalPos + MoveVec * PosBlendRatio);
}

void ZQUnitAnimator::OnAwake() {
    UnitAnimator = Owner().Get<Animator>();
    PosAni = Owner().Get<ZQPosAni>();
}

void ZQUnitAnimator::SelectAndHover() {
    UnitAnimator->SetTrigger("Select");
}

void ZQUnitAnimator::DeselectAndIdle() {
    UnitAnimator->SetTrigger("Unselect");
}

void ZQUnitAnimator::Swap(Vec3 destination) {
    PosAni->StartMove(destination);
    UnitAnimator->SetTrigger("Swap");
}

void ZQUnitAnimator::OnSwapComplete() {
    UnitAnimator->SetTrigger("SwapCancel");
}
