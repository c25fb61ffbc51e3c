#include "flow/camera/ZQCameraClicker.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Interface.h"
#include "flow/input/ZQTouch.h"

namespace {

constexpr float NEAREST_RATIO = 0.6f;
constexpr float FARTHEST_RATIO = 5;
constexpr float TREE_SHIFT = 0.25f;
constexpr float UNIT_SHIFT = 0.3f;

/// Between the camera and the scenery it keeps clear of, in world units: the near plane and the width of the lens.
constexpr float EYE_ROOM = 0.3f;
/// Of the target's diagonal: how far from its middle the lines of sight start that must stay clear.
constexpr float SIGHT_SPREAD = 0.2f;
/// Degrees by which a blocked line of sight is raised at a time.
constexpr float LIFT_STEP = 5;
/// How long a rise is kept after the last frame that needed it.
constexpr double KEEP_LIFT_SECONDS = 1.5;
/// The share of the way left that the camera covers in a frame towards a goal that keeps clear, once it is within this
/// share of its arm from it.
constexpr float CATCH_UP = 0.5f;
constexpr float CATCH_UP_REACH = 0.5f;

/// How far a ray from inside the box runs before it leaves it.
float Leave(const Ray& ray, const Bounds& box) {
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float direction = ray.Direction[axis];
        if (direction == 0) continue;
        const float side = direction > 0 ? box.Max[axis] : box.Min[axis];
        leave = std::min(leave, (side - ray.Origin[axis]) / direction);
    }
    return std::max(leave, 0.0f);
}

bool IsDraggingObject() {
    return ZQTouch::Instance && ZQTouch::Instance->IsDraggingObject();
}

} // namespace

void ZQCameraClicker::Process_NowSelected() {
    const float delta = Time::UnscaledDelta();
    if (delta <= 0 || !TargetTransform) return;
    EnsureDistance(distanceToCamera, 0.001f);
    ProcessTouch();

    distanceToCamera = Clamp(distanceToCamera * (1 - ZoomFactor * ZoomSpeed), MinDistance, MaxDistance);
    const Vec3 shift = Owner().LocalRotation() * OffsetFromTarget_LocalZoom * distanceToCamera;
    Orbit(distanceToCamera, shift + OffsetFromTarget_World);
    liftTurn = NO_ROTATION;
    isKeptClear = false;
    if (KeepClearOf) KeepClear();
    offsetPosition = targetRotation * negPosition;
    if (IsFixedFollow) {
        Ease(1, 1);
    } else {
        Ease(delta * LerpSpeedFactorPos, delta * LerpSpeedFactorRot);
        // Near a goal that rose or came in to keep the view clear, the camera catches up at once rather than show for
        // a moment what stands in front of the target.
        if (isKeptClear && IsNearGoal()) Ease(CATCH_UP, CATCH_UP);
    }
}

bool ZQCameraClicker::IsNearGoal() const {
    const float left = glm::distance(Owner().Position(), targetPosition);
    return left > 0 && left < glm::distance(targetPosition, TargetTransform->Position()) * CATCH_UP_REACH;
}

void ZQCameraClicker::ProcessTouch() {
    if (Interface::IsPointerOver()) {
        ClearInput();
    } else {
        ProcessInput_Mobile();
    }
}

void ZQCameraClicker::ProcessInput_Mobile() {
    const int count = static_cast<int>(Input::Touches().size());
    if (count != 1 && count != 2) {
        ClearInput();
        if (count == 0) ZoomFactor = WheelPinch();
        PrevTouchCount = 0;
        DragTouchFirstTime = 0;
    } else if (count != std::exchange(PrevTouchCount, count)) {
        ClearInput();
        DragTouchFirstTime = Time::Unscaled();
    } else if (Time::Unscaled() - DragTouchFirstTime > DragThreshouldTime) {
        if (count == 2) {
            ZoomFactor = Pinch();
        } else if (!IsDraggingObject()) {
            SetDrag(Input::Touches().front().Delta);
        }
    }
}

void ZQCameraClicker::ProcessInput_Mouse() {
    const ZQTouch& pointer = *ZQTouch::Instance;
    if (pointer.IsMouseInput() && !IsDraggingObject()) SetDrag({pointer.GetAxisX(), pointer.GetAxisY()});
    if (pointer.IsMouseLeftClickUp()) SetDrag(Vec2(0));
    ZoomFactor = pointer.GetZoom();
}

void ZQCameraClicker::ClearInput() {
    SetDrag(Vec2(0));
    ZoomFactor = 0;
}

void ZQCameraClicker::MoveToTarget(Node* targetObject, Camera& kilnCamera, const Node& prevCameraTransform,
                                   bool isLoadPrevTRS) {
    if (!targetObject) return;
    BeginNewTarget(*targetObject, kilnCamera, prevCameraTransform);
    if (isLoadPrevTRS) {
        ViewFrom(PrevPosition, PrevRotation);
    } else {
        // The angles that the player left, without what the last close-up rose by to see over the scenery; else each
        // unit paged to would start higher.
        SetAngles(Owner().Rotation() * glm::inverse(liftTurn));
        if (const Collider* collider = targetObject->Get<Collider>()) {
            distanceToCamera = glm::length(collider->WorldBounds().Size()) * TargetObjectZoomFactor;
        } else {
            Log::Error("No Collider! Name : {}", targetObject->Name);
        }
        ClampZoomFactor(NEAREST_RATIO, FARTHEST_RATIO);
    }
    OffsetFromTarget_LocalZoom = {UNIT_SHIFT, 0.1f, 0};
    OffsetFromTarget_World = Vec3(0);
}

void ZQCameraClicker::MoveToTarget(Node* targetObject, Camera& kilnCamera, const Node& prevCameraTransform,
                                   const Node& destTRS, float YOffset, bool shiftTarget, bool /*isLoadPrevTRS*/) {
    if (!targetObject) return;
    BeginNewTarget(*targetObject, kilnCamera, prevCameraTransform);
    ViewFrom(destTRS.Position(), destTRS.Rotation());
    OffsetFromTarget_LocalZoom = {shiftTarget ? UNIT_SHIFT : 0, 0, 0};
    OffsetFromTarget_World = {0, YOffset, 0};
}

void ZQCameraClicker::MoveToPrevTarget(Camera& kilnCamera, const Node& prevCameraTransform, bool shiftTarget) {
    if (!PrevTargetTransform) return;
    Node& target = *std::exchange(PrevTargetTransform, TargetTransform);
    BeginMove(target, kilnCamera, prevCameraTransform);
    ViewFrom(PrevPosition, PrevRotation);
    OffsetFromTarget_LocalZoom = {shiftTarget ? TREE_SHIFT : 0, 0, 0};
    OffsetFromTarget_World = Vec3(0);
}

void ZQCameraClicker::MoveToTargetManual(Node* targetObject, float YOffset, float ZOffset, float zoom, float zoomMin,
                                         float zoomMax, float YAngle, Camera& kilnCamera,
                                         const Node& prevCameraTransform, bool shiftTarget) {
    if (!targetObject) return;
    BeginNewTarget(*targetObject, kilnCamera, prevCameraTransform);
    xOrbit = 0;
    yOrbit = YAngle;
    distanceToCamera = zoom;
    ClampZoomValue(zoomMin, zoomMax);
    OffsetFromTarget_LocalZoom = {shiftTarget ? TREE_SHIFT : 0, 0, 0};
    OffsetFromTarget_World = {0, YOffset, ZOffset};
}

void ZQCameraClicker::BeginNewTarget(Node& target, Camera& kilnCamera, const Node& prevCameraTransform) {
    NotePose();
    if (TargetTransform) PrevTargetTransform = TargetTransform;
    BeginMove(target, kilnCamera, prevCameraTransform);
}

void ZQCameraClicker::ViewFrom(Vec3 position, Quat rotation) {
    SetAngles(rotation);
    distanceToCamera = glm::distance(position, TargetTransform->Position());
    ClampZoomFactor(NEAREST_RATIO, FARTHEST_RATIO);
}

// The goal lies on a line from the pivot whose every point shows the target at the same place on the screen, since the
// shift to the side grows with the distance. The goal comes in along that line as far as the target's least distance;
// when that is not enough, the line is raised a step at a time, up to the highest pitch, and the camera looks down on
// the target from above what stands in front of it.
void ZQCameraClicker::KeepClear() {
    // The model as drawn, since a touch area is wider than its model and scenery can stand inside it.
    Bounds seen;
    for (const MeshRenderer* renderer : TargetTransform->GetAllInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled()) seen.Include(renderer->WorldBounds());
    }
    isKeptClear = false;
    if (seen.IsEmpty()) return;
    const Vec3 pivot = TargetTransform->Position() + OffsetFromTarget_World;
    // In the rig's axes.
    const Vec3 arm = glm::inverse(targetRotation) * (targetPosition - pivot);
    const float length = glm::length(arm);
    if (length <= 0) return;
    const float nearest = std::min(length, MinDistance);
    const float highest = std::max(CameraSettings.orbital.maxAngleY - yOrbit, 0.0f);
    const auto shareAt = [&](float lift) { return ClearShare(seen, pivot + targetRotation * Euler(lift, 0, 0) * arm); };

    float lift = 0;
    float share = shareAt(lift);
    // When no pitch is clear, the one that leaves the most of the way.
    float best = lift, bestShare = share;
    while (share * length < nearest && lift < highest) {
        lift = std::min(lift + LIFT_STEP, highest);
        share = shareAt(lift);
        if (share > bestShare) std::tie(best, bestShare) = std::tie(lift, share);
    }
    if (share * length < nearest) std::tie(lift, share) = std::tie(best, bestShare);

    const double now = Time::Unscaled();
    if (liftedFor != TargetTransform) keepLiftUntil = 0;
    liftedFor = TargetTransform;
    if (lift > 0) {
        keptLift = now < keepLiftUntil ? std::max(keptLift, lift) : lift;
        keepLiftUntil = now + KEEP_LIFT_SECONDS;
    }
    if (now < keepLiftUntil && keptLift > lift) {
        if (const float kept = shareAt(keptLift); kept >= share) std::tie(lift, share) = std::tie(keptLift, kept);
    }

    // Never into the model's own box.
    const float least = std::min(1.0f, (glm::length(seen.Size()) / 2 + EYE_ROOM) / length);
    liftTurn = Euler(lift, 0, 0);
    targetRotation = targetRotation * liftTurn;
    targetPosition = pivot + targetRotation * arm * std::max(share, least);
    isKeptClear = lift > 0 || std::max(share, least) < 1;
}

// Lines of sight from the middle of the model and from eight points around it run to the goal; the nearest thing they
// meet beyond the model's own box gives the share of the way that is clear.
float ZQCameraClicker::ClearShare(const Bounds& seen, Vec3 goal) const {
    const float spread = glm::length(seen.Size()) * SIGHT_SPREAD;
    const Vec3 right = targetRotation * RIGHT;
    const Vec3 up = targetRotation * UP;
    float share = 1;
    for (int row = -1; row <= 1; ++row) {
        for (int column = -1; column <= 1; ++column) {
            const Vec3 from = seen.Center() + (right * static_cast<float>(column) + up * static_cast<float>(row)) * spread;
            const float length = glm::distance(from, goal);
            if (length <= 0) continue;
            Ray sight{from, (goal - from) / length};
            const float inside = Leave(sight, seen);
            if (inside >= length) continue;
            sight.Origin = sight.At(inside);
            if (const std::optional<RayHit> hit = Physics::Raycast(sight, KeepClearOf, length - inside)) {
                share = std::min(share, (inside + hit->Distance - EYE_ROOM) / length);
            }
        }
    }
    return share;
}

void ZQCameraClicker::ClampZoomFactor(float minRatio, float MaxRatio) {
    ClampZoomValue(distanceToCamera * minRatio, distanceToCamera * MaxRatio);
}

void ZQCameraClicker::ClampZoomValue(float minValue, float maxValue) {
    MinDistance = std::max(MinDistanceSys, minValue);
    MaxDistance = std::min(MaxDistanceSys, maxValue);
    distanceToCamera = Clamp(distanceToCamera, MinDistance, MaxDistance);
}

void ZQCameraClicker::RestoreZoomFactor() {
    MinDistance = MinDistDefault;
    MaxDistance = MaxDistDefault;
}
