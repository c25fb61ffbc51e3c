/*
 * Turns drags into yaw and pitch, and these into a goal pose round a target that the node eases
 * to. `Orbit` leaves the goal in fields that `Ease` reads, so it must run first, with
 * `TargetTransform` set.
 */
#include "flow/camera/OrbitRig.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

std::string OrbitRig::GetCameraTargetName() const {
    return TargetTransform ? TargetTransform->Name : std::string();
}

// Needs two touches. Fingers now 200 pixels apart that were 150 apart give 50 * 0.01 = 0.5; a
// closing pinch is negative.
float OrbitRig::Pinch() {
    const Touch& first = Input::Touches()[0];
    const Touch& second = Input::Touches()[1];
    const float previousGap = glm::distance(first.Position - first.Delta, second.Position - second.Delta);
    return (glm::distance(first.Position, second.Position) - previousGap) * 0.01f;
}

float OrbitRig::WheelPinch() {
    return Clamp(Input::Wheel() * 0.1f, -0.5f, 0.5f);
}

void OrbitRig::EnsureDistance(float& distance, float fallback) {
    if (distance != 0) return;
    Log::Error("distanceFromOrbitalCamera == 0");
    distance = fallback;
}

void OrbitRig::SetDrag(Vec2 pixels) {
    InputAxisX = pixels.x;
    InputAxisY = pixels.y;
}

void OrbitRig::NotePose() {
    PrevPosition = Owner().Position();
    PrevRotation = Owner().Rotation();
}

void OrbitRig::BeginMove(Node& target, Camera& kilnCamera, const Node& prevCameraTransform) {
    TakeOver(kilnCamera, prevCameraTransform);
    TargetTransform = target;
    // A drag left from before would otherwise turn the first `Orbit`.
    SetDrag(Vec2(0));
}

void OrbitRig::SetAngles(Quat rotation) {
    const Vec3 angles = EulerAngles(rotation);
    xOrbit = angles.y;
    // Signed, so that a look just above the horizon clamps to the lowest pitch and not to the highest.
    yOrbit = SignedAngle(angles.x);
}

void OrbitRig::Orbit(float distance, Vec3 offset) {
    const ZQSettingsCameraOrbital& settings = CameraSettings.orbital;
    xOrbit += 2 * InputAxisX * settings.sensibilityTouch;
    yOrbit -= 10 * InputAxisY * settings.sensibilityTouch * settings.speedYAxis;
    // Clamping the stored pitch keeps a drag past the limit from piling up, so dragging back
    // responds at once.
    yOrbit = ClampAngle(yOrbit, settings.minAngleY, settings.maxAngleY);

    targetRotation = Euler(yOrbit, xOrbit, 0);
    negPosition = {0, 0, -distance};
    // The offset is added unrotated, so it stays along the world's axes as the camera orbits.
    targetPosition = TargetTransform->Position() + targetRotation * negPosition + offset;
}

void OrbitRig::Ease(float rotationFactor, float positionFactor) {
    nowPosition = Owner().Position();
    nowRotation = Owner().Rotation();
    // A factor of 0.25 covers a quarter of what remains at each call.
    Owner().SetRotation(Slerp(nowRotation, targetRotation, rotationFactor));
    Owner().SetPosition(Lerp(nowPosition, targetPosition, positionFactor));
}
