#pragma once

#include <string_view>

#include "engine/scene/Layers.h"
#include "flow/camera/OrbitRig.h"

/// The garden's camera: it circles the tree, a unit or an area, and a pinch changes its distance within the limits of
/// that target. A move to a missing target does nothing. `shiftTarget` puts the target left of the centre.
class ZQCameraClicker : public OrbitRig {
public:
    /// Where the garden's ground and the props on it lie for the camera's rays.
    static constexpr std::string_view SCENERY_LAYER = "Scenery";

    float GetZoom() const override { return distanceToCamera; }
    void Process_NowSelected() override;
    void ProcessTouch();
    void ProcessInput_Mobile();
    void ProcessInput_Mouse();

    /// Frames the target by its collider, or with `isLoadPrevTRS` from where this rig last stood.
    void MoveToTarget(Node* targetObject, Camera& kilnCamera, const Node& prevCameraTransform, bool isLoadPrevTRS);
    /// Takes its angles and distance from `destTRS`.
    void MoveToTarget(Node* targetObject, Camera& kilnCamera, const Node& prevCameraTransform, const Node& destTRS,
                      float YOffset, bool shiftTarget, bool isLoadPrevTRS);
    void MoveToPrevTarget(Camera& kilnCamera, const Node& prevCameraTransform, bool shiftTarget);
    void MoveToTargetManual(Node* targetObject, float YOffset, float ZOffset, float zoom, float zoomMin, float zoomMax,
                            float YAngle, Camera& kilnCamera, const Node& prevCameraTransform, bool shiftTarget);

    /// Limits the distance to multiples of the present one.
    void ClampZoomFactor(float minRatio, float MaxRatio);
    void ClampZoomValue(float minValue, float maxValue);
    void RestoreZoomFactor();

    float distanceToCamera = 0;
    Vec3 offsetPosition{0};
    float ZoomSpeed = 1;
    float MinDistance = 3;
    float MaxDistance = 50;
    float MinDistDefault = 3;
    float MaxDistDefault = 3;
    /// The limits that no target can widen.
    float MinDistanceSys = 0.1f;
    float MaxDistanceSys = 50;
    /// In the rig's axes, as a share of the distance.
    Vec3 OffsetFromTarget_LocalZoom{0};
    Vec3 OffsetFromTarget_World{0};
    /// Distance for each unit of the target's diagonal.
    float TargetObjectZoomFactor = 1.5f;
    /// Snaps to the goal instead of easing.
    bool IsFixedFollow = false;
    /// The layers that stand in no close-up's way, none unless the manager says so. When something on them lies
    /// between the target and the goal, the goal comes in along its line to the target to just before it, no nearer
    /// than `MinDistance`, so the target keeps its place in the picture and only grows; if that is not enough, the
    /// camera rises until it looks over it. The distance, the angles and their limits stay as they are.
    LayerMask KeepClearOf = 0;
    double DragTouchFirstTime = 0;
    /// Seconds for which new fingers are ignored, so that tapping does not shake the view.
    float DragThreshouldTime = 0.12f;

private:
    void BeginNewTarget(Node& target, Camera& kilnCamera, const Node& prevCameraTransform);
    void ViewFrom(Vec3 position, Quat rotation);
    /// Moves this frame's goal, and raises its pitch if need be, until nothing on `KeepClearOf` stands before the
    /// target.
    void KeepClear();
    /// Of the way from the model in `seen` to `goal`, the share that is clear.
    float ClearShare(const Bounds& seen, Vec3 goal) const;
    /// Within a share of its arm from the goal, but not there.
    bool IsNearGoal() const;
    void ClearInput();

    /// What this frame's goal was raised by, in the rig's axes.
    Quat liftTurn = NO_ROTATION;
    /// A rise is kept a while after the last frame that needed it, so that a friend walking along a fence or past a
    /// stem does not swing the camera up and down.
    const Node* liftedFor = nullptr;
    float keptLift = 0;
    double keepLiftUntil = 0;
    /// This frame's goal rose or came in to keep clear.
    bool isKeptClear = false;
};
