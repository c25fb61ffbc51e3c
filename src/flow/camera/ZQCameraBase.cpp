/*
 * Moves a rig by changing its own node's pose, with the camera hung under that node at zero offset
 * so that it follows. The flight steps scale by MoveSpeed or RotationSpeed and by the capped frame
 * step.
 */
#include "flow/camera/ZQCameraBase.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

// Only one turn comes off: within -80 to 80, 370 gives 10, but 800 gives 440 and so 80.
float ZQCameraBase::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Clamp(angle, min, max);
}

// A frame of 0.05 s moves the rig as one of 0.01 s does, so a hitch slows the flight instead of
// making it leap.
float ZQCameraBase::GetDeltaTime() {
    return std::min(Time::Delta(), 0.01f);
}

void ZQCameraBase::Process_LeftShiftSpeedUp() {
    MoveSpeed = Input::KeyHeld(Key::Shift) ? FastMoveSpeed : BasicMoveSpeed;
}

void ZQCameraBase::Move_Forward(float value) {
    Move(Owner().Forward() * value);
}

void ZQCameraBase::Move_Backward() {
    Move_Forward(-1);
}

void ZQCameraBase::Move_SideStep(float value) {
    Move(Owner().Right() * value);
}

void ZQCameraBase::Move_SelfUp() {
    Move(Owner().Up());
}

void ZQCameraBase::Move_SelfDown() {
    Move(-Owner().Up());
}

void ZQCameraBase::Move(Vec3 direction) {
    Owner().SetLocalPosition(Owner().LocalPosition() + direction * MoveSpeed * GetDeltaTime());
}

// The turn multiplies from the left, so it is about the world's up axis and a pitched rig keeps
// its horizon level.
void ZQCameraBase::RotateLeftRight(float value) {
    Owner().SetRotation(AngleAxis(RotationSpeed * GetDeltaTime() * value, UP) * Owner().Rotation());
}

void ZQCameraBase::RotateX(float value) {
    Owner().Rotate(AngleAxis(RotationSpeed * GetDeltaTime() * value, RIGHT));
}

void ZQCameraBase::ResizeIso(float value) {
    OrthographicSize += MoveSpeed * GetDeltaTime() * value;
}

void ZQCameraBase::HangCamera(Camera& kilnCamera) {
    KilnCamera = kilnCamera;
    Node& camera = kilnCamera.Owner();
    if (camera.Parent() != &Owner()) camera.SetParent(&Owner(), Node::Keep::LocalPose);
    camera.SetLocalPosition(Vec3(0));
    camera.SetLocalRotation(NO_ROTATION);
}

// The rig must take the old pose before the camera hangs under it, since hanging clears the
// camera's local pose.
void ZQCameraBase::TakeOver(Camera& kilnCamera, const Node& prevCameraTransform) {
    Owner().SetPosition(prevCameraTransform.Position());
    Owner().SetRotation(prevCameraTransform.Rotation());
    HangCamera(kilnCamera);
}

// At a scale of 2 the factor is 0.5, which cancels the speed-up; at 0.5 it is held to 1, so slow
// motion stays slow.
float ZQCameraBase::TamedDelta() {
    timeScaleSpeed = Clamp(1 / Time::Scale, 0.01f, 1.0f);
    return Time::Delta() * timeScaleSpeed;
}
