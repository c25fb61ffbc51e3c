#include "flow/camera/ZQCameraClicker.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Interface.h"
#include "flow/camera/CloseUpSight.h"
#include "flow/input/ZQTouch.h"

namespace {

constexpr float NEAREST_RATIO = 0.6f;
constexpr float FARTHEST_RATIO = 5;
constexpr float TREE_SHIFT = 0.25f;
constexpr float UNIT_SHIFT = 0.3f;

/// The turns that a close-up tries, in degrees of pitch and yaw from the angles the player left.
constexpr std::array<float, 6> LIFTS = {0, 10, 20, 35, 50, 65};
constexpr std::array<float, 9> YAWS = {0, 20, -20, 40, -40, 60, -60, 90, -90};
using Turns = std::array<Vec2, LIFTS.size() * YAWS.size()>;

/// Nearest to that turn first, and round the target before over it, which keeps the look of a portrait.
Turns TurnsFrom(Vec2 from) {
    Turns turns;
    size_t next = 0;
    for (const float lift : LIFTS) {
        for (const float yaw : YAWS) turns[next++] = {lift, yaw};
    }
    std::ranges::stable_sort(turns, {},
                             [from](Vec2 turn) { return std::abs(turn.x - from.x) + std::abs(turn.y - from.y); });
    return turns;
}

/// Of the body's points, the share that must show from the angle the camera keeps before it looks for another: a point
/// hidden by a stem or a petal does not swing it round.
constexpr float ENOUGH = 0.9f;
/// Taken from the share of a turn that hides the middle of the body, so that it ranks below any that shows it.
constexpr float HIDDEN_MIDDLE = 2;
/// Of the body's points, how many more another turn must show to be taken when none shows them all: a point or two is
/// not worth a swing.
constexpr float MUCH_MORE = 0.15f;
/// How often the turn is tested while nothing else asks for it, and how long one that keeps clear is kept.
constexpr double CLEAR_TEST_SECONDS = 0.2;
constexpr double KEEP_TURN_SECONDS = 1.5;
/// How much quicker than the player's turns the camera swings to a new turn that keeps clear, and for how long.
constexpr float SWING_SPEED = 3;
constexpr double SWING_SECONDS = 0.6;
/// Of the distance: how near the pivot the camera is when it swings rather than flies in.
constexpr float NEAR_PIVOT = 1.5f;
/// In degrees and in shares of the distance: how far the player's angles or distance move before the turn is tested
/// at once.
constexpr float ANGLE_MOVED = 1;
constexpr float DISTANCE_MOVED = 0.02f;
/// The share of the way left that the camera covers in a frame towards a goal that keeps clear, once it is within this
/// share of its arm from it.
constexpr float CATCH_UP = 0.5f;
constexpr float CATCH_UP_REACH = 0.5f;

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
    // A close-up goes along with a unit that walks or runs, and eases only to the goal round it: else a fox running
    // off would leave the picture before the camera caught up.
    const Vec3 at = TargetTransform->Position();
    if (KeepClearOf && carriedFor == TargetTransform) Owner().SetPosition(Owner().Position() + at - carriedFrom);
    carriedFor = TargetTransform;
    carriedFrom = at;
    if (IsFixedFollow) {
        Ease(1, 1);
    } else {
        // A turn to keep clear is made quicker than the player's own, since on the way the view may not be.
        const float speed = Time::Unscaled() < swingUntil ? SWING_SPEED : 1;
        Ease(delta * LerpSpeedFactorPos * speed, delta * LerpSpeedFactorRot * speed);
        // Near a goal that turned to keep the view clear, the camera catches up at once rather than show for a moment
        // what stands in front of the target.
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
    carriedFor = nullptr;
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
    carriedFor = nullptr;
    if (TargetTransform) PrevTargetTransform = TargetTransform;
    BeginMove(target, kilnCamera, prevCameraTransform);
}

void ZQCameraClicker::ViewFrom(Vec3 position, Quat rotation) {
    SetAngles(rotation);
    distanceToCamera = glm::distance(position, TargetTransform->Position());
    ClampZoomFactor(NEAREST_RATIO, FARTHEST_RATIO);
}

// The goal turns round the pivot, and the shift to the side turns with it, so the target keeps its place on the screen
// and its size; only the side from which it is seen changes.
void ZQCameraClicker::KeepClear() {
    isKeptClear = false;
    Bounds seen;
    const Vec3 pivot = TargetTransform->Position() + OffsetFromTarget_World;
    // In the rig's axes, as the goal stands once the rig has turned to it.
    const Vec3 arm = (Vec3(0, 0, -1) + OffsetFromTarget_LocalZoom) * distanceToCamera;
    const float highest = std::max(CameraSettings.orbital.maxAngleY - yOrbit, 0.0f);
    const auto turned = [&](Vec2 turn) { return Euler(yOrbit + std::min(turn.x, highest), xOrbit + turn.y, 0); };
    CloseUpSight::Surface surface;
    const auto shareAt = [&](Vec2 turn) {
        const Quat rotation = turned(turn);
        return ClearShare(surface, seen, pivot + rotation * arm, rotation);
    };

    const double now = Time::Unscaled();
    const Vec3 asked{xOrbit, yOrbit, distanceToCamera};
    const bool isMoved = glm::abs(asked.x - clearTestedAt.x) > ANGLE_MOVED ||
                         glm::abs(asked.y - clearTestedAt.y) > ANGLE_MOVED ||
                         glm::abs(asked.z - clearTestedAt.z) > DISTANCE_MOVED * asked.z;
    if (clearFor != TargetTransform) {
        clearTurn = Vec2(0);
        keepTurnUntil = 0;
        swingUntil = 0;
        turnedAt = -SWING_SECONDS;
    }
    if (clearFor != TargetTransform || isMoved || now >= nextClearTest) {
        clearFor = TargetTransform;
        clearTestedAt = asked;
        nextClearTest = now + CLEAR_TEST_SECONDS;
        // Only now, since it asks the ground for the water.
        seen = CloseUpSight::SeenBody(*TargetTransform);
        surface = CloseUpSight::SurfaceOf(*TargetTransform, seen);
        if (seen.IsEmpty()) clearTurn = Vec2(0);
    }
    // Tested only when due; in between the turn found last holds.
    if (!seen.IsEmpty()) {
        const float keptShare = shareAt(clearTurn);
        // Kept for a while after the last test that needed it.
        if (clearTurn != Vec2(0) && shareAt(Vec2(0)) < 1) keepTurnUntil = now + KEEP_TURN_SECONDS;
        // A turn that loses sight looks for the nearest that keeps it; one kept long enough, for one nearer the
        // player's angles.
        const bool isLosing = keptShare < ENOUGH;
        // A swing is let finish before the next, so that a friend among flowers is not looked at from all round.
        const bool isSwinging = now < turnedAt + SWING_SECONDS;
        if ((isLosing && !isSwinging) || (now >= keepTurnUntil && clearTurn != Vec2(0))) {
            Vec2 best = clearTurn;
            float bestShare = keptShare;
            for (const Vec2 turn : TurnsFrom(isLosing ? clearTurn : Vec2(0))) {
                if (turn.x > 0 && turn.x > highest) continue;
                const float share = turn == clearTurn ? keptShare : shareAt(turn);
                if (share >= 1) {
                    best = turn;
                    break;
                }
                // When no turn is clear, the one that shows the most, the nearest of those; but not for a point or two.
                if (isLosing && share > bestShare + MUCH_MORE) {
                    std::tie(best, bestShare) = std::tie(turn, share);
                }
            }
            if (best != clearTurn) {
                keepTurnUntil = now + KEEP_TURN_SECONDS;
                turnedAt = now;
                // Only round the target, not on the way in to it.
                if (glm::distance(Owner().Position(), pivot) < NEAR_PIVOT * distanceToCamera)
                    swingUntil = now + SWING_SECONDS;
            }
            clearTurn = best;
        }
    }
    if (clearTurn == Vec2(0)) return;
    const Quat rotation = turned(clearTurn);
    liftTurn = glm::inverse(targetRotation) * rotation;
    targetRotation = rotation;
    targetPosition = pivot + rotation * arm;
    isKeptClear = true;
}

// A line of sight runs from each point of the body to the goal; a point counts when it meets nothing on `KeepClearOf`,
// from either side, since a camera inside a rock sees nothing, and lies in the picture.
float ZQCameraClicker::ClearShare(const CloseUpSight::Surface& surface, const Bounds& seen, Vec3 goal,
                                  Quat rotation) const {
    const CloseUpSight::Sight sight = CloseUpSight::PointsFacing(surface, seen, goal, rotation);
    const auto isShown = [&](Vec3 point) {
        const Vec3 inView = glm::inverse(rotation) * (point - goal);
        if (KilnCamera) {
            const Vec2 half = KilnCamera->HalfViewAt(inView.z);
            if (inView.z <= KilnCamera->NearClip || std::abs(inView.x) > half.x || std::abs(inView.y) > half.y)
                return false;
        }
        const float length = glm::distance(point, goal);
        return length <= 0 || !Physics::Raycast({point, (goal - point) / length}, KeepClearOf, length);
    };
    int shown = 0;
    bool isMiddleHidden = false;
    for (int i = 0; i < sight.Count; ++i) {
        if (isShown(sight.At[i])) {
            ++shown;
        } else if (i >= sight.Middle) {
            isMiddleHidden = true;
        }
    }
    const float share = sight.Count > 0 ? static_cast<float>(shown) / static_cast<float>(sight.Count) : 0;
    // The middle of the body must show, whatever else does: a turn that hides it ranks below every turn that shows it,
    // however few of the other points those show.
    return isMiddleHidden ? share - HIDDEN_MIDDLE : share;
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
