/*
 * Eases the rig to a target's pose, a share of the remaining way each frame, then stops and
 * reports the arrival once. Only the position decides the arrival.
 */
#include "flow/camera/ZQCameraStatic.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace {

constexpr float EASING_SPEED = 3;
constexpr float ARRIVAL_DISTANCE = 0.01f;

} // namespace

void ZQCameraStatic::MoveToCamera(Node* targetObject, const Node& prevCameraTransform, Camera& kilnCamera) {
    if (!targetObject) return;
    TakeOver(kilnCamera, prevCameraTransform);
    TargetTransform = targetObject;
    IsMoving = true;
}

void ZQCameraStatic::Process_NowSelected() {
    if (Time::Scale <= 0 || !TargetTransform || !IsMoving) return;
    Node& rig = Owner();
    const float factor = TamedDelta() * EASING_SPEED;
    rig.SetRotation(Slerp(rig.Rotation(), TargetTransform->Rotation(), factor));
    rig.SetPosition(Lerp(rig.Position(), TargetTransform->Position(), factor));
    if (glm::distance(rig.Position(), TargetTransform->Position()) >= ARRIVAL_DISTANCE) return;

    // Both the flag and the callback are cleared before the call, so a callback may start the next
    // move and set its own callback without losing either.
    IsMoving = false;
    if (const DelSwitch arrive = std::exchange(UISwitchChain, {})) arrive(true);
}
