#pragma once

#include "flow/camera/OrbitRig.h"

/// An orbiting rig that is fitted round its target and answers a finger from its second frame, whatever that touches.
/// A target without the collider to measure is seen from where the camera already is.
class FittedRig : public OrbitRig {
public:
    void ProcessTouch();

    float distanceFromOrbitalCamera = 0;
    /// In the rig's axes.
    Vec3 OffsetFromTarget{0};
    /// This frame's pinch.
    float InputWheel = 0;
};

/// The photo mode's camera.
class ZQCameraOrbital : public FittedRig {
public:
    void Process_NowSelected() override;
    void MoveCameraToFitObject_Orbital(Node* targetObject, Camera& kilnCamera, const Node& prevCameraTransform,
                                       bool isLoadPrevTRS);
    void MoveCameraToFitObject(Node* targetObject, Camera& kilnCamera, const Node& prevCameraTransform,
                               const Node& destTRS);

private:
    void SetDistance(float distance);
};

/// Circles its target at a distance that never changes, and stands still with the game's time.
class ZQCameraFixedTarget : public FittedRig {
public:
    void Process_NowSelected() override;
    void MoveCameraToFitObject_TargetFixed(Node* targetObject, Camera& kilnCamera, const Node& prevCameraTransform,
                                           bool isLoadPrevTRS);
};
