#pragma once

#include "flow/camera/ZQCameraSetting.h"

/// What the rigs that circle a target share: one finger turns them, and they ease towards the place that their angles
/// and distance give. They read the touches themselves.
class OrbitRig : public ZQCameraBase {
public:
    float GetXOrbitAngle() const override { return xOrbit; }
    float GetYOrbitAngle() const override { return yOrbit; }
    std::string GetCameraTargetName() const override;

    float xOrbit = 0; ///< The yaw, unbounded.
    float yOrbit = 0; ///< The pitch.
    Vec3 nowPosition{0};
    Vec3 negPosition{0};
    Vec3 targetPosition{0};
    Quat nowRotation = NO_ROTATION;
    Quat targetRotation = NO_ROTATION;
    /// The rig's own pose from before its last move.
    Vec3 PrevPosition{0};
    Quat PrevRotation = NO_ROTATION;
    ZQCameraSetting CameraSettings;
    /// This frame's drag, in pixels.
    float InputAxisX = 0;
    float InputAxisY = 0;
    int PrevTouchCount = 0;

protected:
    /// How far two fingers have spread in this frame: 0.01 for each pixel.
    static float Pinch();
    /// The wheel's turn as a pinch.
    static float WheelPinch();
    static void EnsureDistance(float& distance, float fallback);

    void SetDrag(Vec2 pixels);
    void NotePose();
    void BeginMove(Node& target, Camera& kilnCamera, const Node& prevCameraTransform);
    void SetAngles(Quat rotation);
    /// Applies the drag and sets the goal, `offset` away from the point of the orbit.
    void Orbit(float distance, Vec3 offset);
    void Ease(float rotationFactor, float positionFactor);
};
