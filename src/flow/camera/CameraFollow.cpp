/*
 * On each fixed step, copies the camera's rotation and sits at an offset turned with it.
 */
#include "flow/camera/CameraFollow.h"

#include "engine/scene/Node.h"
#include "flow/camera/ZQCameraManager.h"

void CameraFollow::OnFixedStep() {
    const ZQCameraManager& cameras = *ZQCameraManager::Instance;
    Owner().SetRotation(cameras.GetRotation());
    Owner().SetPosition(cameras.GetWorldPos() + cameras.GetRotation() * offset);
}
