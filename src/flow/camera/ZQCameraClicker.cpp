#include "flow/camera/ZQCameraClicker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Interface.h"
#include "flow/input/ZQTouch.h"

namespace {

constexpr float NEAREST_RATIO = 0.6f;
constexpr float FARTHEST_RATIO = 5;
constexpr float TREE_SHIFT = 0.25f;
constexpr float UNIT_SHIFT = 0.3f;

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
    offsetPosition = targetRotation * negPosition;
    if (IsFixedFollow) {
        Ease(1, 1);
    } else {
        Ease(delta * LerpSpeedFactorPos, delta * LerpSpeedFactorRot);
    }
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
        SetAngles(Owner().Rotation());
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
