/*
 * Moves two rigs that circle a target: a move call sets the target, the angles and the distance,
 * and Process_NowSelected then turns touches into motion and eases towards that goal. Both share
 * the touch reading and the collider measuring, but only the orbital rig clamps its distance and
 * applies the pinch. A move to a null target returns before it changes anything.
 */
#include "flow/camera/ZQCameraOrbital.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Interface.h"

namespace {

float Diagonal(const Collider& collider) {
    return glm::length(collider.WorldBounds().Size());
}

/// A sphere before any other shape.
const Collider* ColliderToFit(const Node& target) {
    const Collider* sphere = target.Get<SphereCollider>();
    // Null when the target has no collider; the callers then measure from a position instead.
    return sphere ? sphere : target.Get<Collider>();
}

} // namespace

void FittedRig::ProcessTouch() {
    SetDrag(Vec2(0));
    InputWheel = 0;
    if (Interface::IsPointerOver()) return;

    const int count = static_cast<int>(Input::Touches().size());
    // A new finger count is skipped for one frame, as its first movement belongs to no running
    // gesture. Counts of 1, 2, 2 give a pinch only on the last. Three or more are stored as 0, so
    // going back to two starts afresh.
    const bool goesOn = count == std::exchange(PrevTouchCount, count <= 2 ? count : 0);
    if (count == 0) InputWheel = WheelPinch();
    if (count == 1 && goesOn) SetDrag(Input::Touches().front().Delta);
    if (count == 2 && goesOn) InputWheel = Pinch();
}

void ZQCameraOrbital::Process_NowSelected() {
    const float delta = Time::UnscaledDelta();
    if (delta <= 0 || !TargetTransform) return;
    EnsureDistance(distanceFromOrbitalCamera, 1);
    ProcessTouch();

    // A positive wheel brings the camera nearer: at the default speed of 20, a wheel of 0.1 takes
    // a distance of 10 to 8.
    SetDistance(distanceFromOrbitalCamera - InputWheel * CameraSettings.orbital.speedScrool);
    Orbit(distanceFromOrbitalCamera, Owner().LocalRotation() * OffsetFromTarget);
    Ease(delta * LerpSpeedFactorPos, delta * LerpSpeedFactorRot);
}

void ZQCameraOrbital::MoveCameraToFitObject_Orbital(Node* targetObject, Camera& kilnCamera,
                                                    const Node& prevCameraTransform, bool isLoadPrevTRS) {
    if (!targetObject) return;
    NotePose();
    BeginMove(*targetObject, kilnCamera, prevCameraTransform);
    SetAngles(isLoadPrevTRS ? PrevRotation : Owner().Rotation());

    const Vec3 viewpoint = isLoadPrevTRS ? PrevPosition : Owner().Position();
    const Collider* collider = isLoadPrevTRS ? nullptr : ColliderToFit(*targetObject);
    // A box of 2 by 3 by 6 has a diagonal of 7 and so asks for 10.5, before the clamp.
    SetDistance(collider ? 1.5f * Diagonal(*collider) : glm::distance(viewpoint, targetObject->Position()));
    OffsetFromTarget = Vec3(0);
}

void ZQCameraOrbital::MoveCameraToFitObject(Node* targetObject, Camera& kilnCamera, const Node& prevCameraTransform,
                                            const Node& destTRS) {
    if (!targetObject) return;
    BeginMove(*targetObject, kilnCamera, prevCameraTransform);
    SetAngles(destTRS.Rotation());
    // Only the distance of the given pose is taken, not its position.
    SetDistance(glm::distance(destTRS.Position(), targetObject->Position()));
    OffsetFromTarget = Vec3(0);
}

void ZQCameraOrbital::SetDistance(float distance) {
    distanceFromOrbitalCamera = Clamp(distance, CameraSettings.orbital.minDistance, CameraSettings.orbital.maxDistance);
}

void ZQCameraFixedTarget::Process_NowSelected() {
    if (Time::Scale <= 0 || !TargetTransform) return;
    EnsureDistance(distanceFromOrbitalCamera, 1);
    ProcessTouch();

    Orbit(distanceFromOrbitalCamera, Owner().LocalRotation() * OffsetFromTarget);
    const float factor = TamedDelta() * 5;
    Ease(factor, factor);
}

void ZQCameraFixedTarget::MoveCameraToFitObject_TargetFixed(Node* targetObject, Camera& kilnCamera,
                                                            const Node& prevCameraTransform, bool isLoadPrevTRS) {
    if (!targetObject) return;
    NotePose();
    BeginMove(*targetObject, kilnCamera, prevCameraTransform);
    SetAngles(isLoadPrevTRS ? PrevRotation : Owner().Rotation());

    // Measured even when the previous angles are restored, unlike in the orbital rig.
    const Collider* collider = ColliderToFit(*targetObject);
    distanceFromOrbitalCamera =
        collider ? Diagonal(*collider) : glm::distance(Owner().Position(), targetObject->Position());
    Log::Info("distanceFromOrbitalCamera : {}", distanceFromOrbitalCamera);
    // The offset grows with the distance: at 10 it is 2 along both x and y.
    OffsetFromTarget = Vec3(0.2f, 0.2f, 0) * distanceFromOrbitalCamera;
}
