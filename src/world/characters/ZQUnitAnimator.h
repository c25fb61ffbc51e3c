#pragma once

#include "engine/scene/Node.h"

class Animator;

/// Slides its node to a new local position, as far as an animation's blend ratio says.
class ZQPosAni : public Component {
public:
    enum class eMovingState { StandBy, Moving, Complete };

    void StartMove(Vec3 destination);
    void OnMoveComplete() { MovingState = eMovingState::Complete; }
    bool IsMoveComplete() const { return MovingState == eMovingState::Complete; }
    void StandBy() { MovingState = eMovingState::StandBy; }

    eMovingState MovingState = eMovingState::StandBy;
    Vec3 OriginalPos{0};
    Vec3 DestPos{0};
    Vec3 MoveVec{0};
    /// From 0 to 1.
    float PosBlendRatio = 0;

protected:
    void OnFixedStep() override;
};

/// Animates a unit that can be selected and swapped with another, through the animator and the slide of its node.
class ZQUnitAnimator : public Component {
public:
    void SelectAndHover();
    void DeselectAndIdle();
    void Swap(Vec3 destination);
    void OnSwapComplete();
    void OnMoveComplete() { PosAni->OnMoveComplete(); }
    bool IsMovingComplete() const { return PosAni->IsMoveComplete(); }
    void ReturnStandBy() { PosAni->StandBy(); }

    Handle<Animator> UnitAnimator;
    Handle<ZQPosAni> PosAni;

protected:
    void OnAwake() override;
};
