#pragma once

#include <string_view>

#include "engine/scene/Layers.h"
#include "flow/camera/CloseUpSight.h"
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
    /// The layers that stand in no close-up's way, none unless the manager says so. When something on them hides a
    /// point of the target's body from the goal, or a point lies out of the picture, the goal turns round the target,
    /// sideways or up, to the nearest angle from which the whole body shows, or when there is none to the one that
    /// shows the most. The distance, the angles and their limits stay as they are.
    LayerMask KeepClearOf = 0;
    double DragTouchFirstTime = 0;
    /// Seconds for which new fingers are ignored, so that tapping does not shake the view.
    float DragThreshouldTime = 0.12f;

private:
    void BeginNewTarget(Node& target, Camera& kilnCamera, const Node& prevCameraTransform);
    void ViewFrom(Vec3 position, Quat rotation);
    /// Turns this frame's goal until nothing on `KeepClearOf` stands before the target's body.
    void KeepClear();
    /// Of the target's surface points that face that goal, the share that shows from there; below 0 when the middle of
    /// the body does not show.
    float ClearShare(const CloseUpSight::Surface& surface, const Bounds& seen, Vec3 goal, Quat rotation) const;
    /// Within a share of its arm from the goal, but not there.
    bool IsNearGoal() const;
    void ClearInput();

    /// What this frame's goal was turned by, in the rig's axes.
    Quat liftTurn = NO_ROTATION;
    /// The turn that keeps clear, in degrees of pitch and yaw, tested anew only now and then, at once for a new target
    /// or when the player turns or pinches: the garden stands still, and the walk of a friend is slow beside a test.
    /// A turn that keeps clear is kept a while, so that a friend walking along a fence or past a stem does not swing
    /// the camera to and fro.
    const Node* clearFor = nullptr;
    Vec2 clearTurn{0};
    Vec3 clearTestedAt{0};
    double nextClearTest = 0;
    double keepTurnUntil = 0;
    double turnedAt = 0;
    double swingUntil = 0;
    /// Where the target stood in the last frame.
    const Node* carriedFor = nullptr;
    Vec3 carriedFrom{0};
    /// This frame's goal turned to keep clear.
    bool isKeptClear = false;
};
