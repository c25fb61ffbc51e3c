/*
 * Makes the rig its target's child at zero offset, then hangs the camera there; without a target
 * nothing changes.
 */
#include "flow/camera/ZQCameraFixedFollow.h"

#include "engine/scene/Node.h"

void ZQCameraFixedFollow::SetKilnCamera(Camera& kilnCamera) {
    if (!TargetTransform) return;
    Owner().SetParent(TargetTransform);
    Owner().SetLocalPosition(Vec3(0));
    Owner().SetLocalRotation(NO_ROTATION);
    HangCamera(kilnCamera);
}
