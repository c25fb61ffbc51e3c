/*
 * Keeps one rig current and runs only that one, late in the frame. A change of view first switches
 * rigs, noting the node of the rig it leaves, and then gives the new rig the main camera, its
 * target and that node, so that the move can start from the old view. Views of the tree take their
 * offsets, zoom and angle from tables by grade. The garden's close-ups also get the layers to keep
 * clear of and an update of the sight, on either side of the rig's move.
 */
#include "flow/camera/ZQCameraManager.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "flow/camera/ZQCameraClicker.h"
#include "flow/camera/ZQCameraFixedFollow.h"
#include "flow/camera/ZQCameraOrbital.h"
#include "flow/camera/ZQCameraStatic.h"
#include "flow/game/ZQGameManager.h"
#include "minigames/penguin/PenguinUIController.h"
#include "world/units/IGSkyvine.h"
#include "world/units/IGUnit.h"

namespace {

// Grades outside the table take its nearest end: with three values, grade 7 reads the last and -1
// the first. An empty table gives 0.
float ForGrade(const std::vector<float>& values, int grade) {
    return values.empty() ? 0 : values[Clamp(grade, 0, static_cast<int>(values.size()) - 1)];
}

// Null without a game manager or a tree, so callers test it.
IGSkyvine* Tree() {
    return ZQGameManager::Instance ? ZQGameManager::Instance->Skyvine.Get() : nullptr;
}

} // namespace

void ZQCameraManager::OnAwake() {
    using enum eCameraMode;
    // Indexed by slot, so this order has to follow the slots' numbering; a slot added or moved
    // needs the same change here.
    constexpr eCameraMode MODES[SLOT_COUNT] = {FreeFly,       InGameStatic,        InGameFollowOrbital,
                                               InGameClicker, InGameTargetedFixed, InGameFollowFixed};
    Instance = this;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        ZQCameraBase& rig = *Cameras[slot];
        rig.Index = slot;
        rig.CameraMode = MODES[slot];
        rig.IsOrthographic = false;
        rig.OrthographicSize = 0;
    }
    for (Slot slot : {STATIC, CLICKER}) {
        Cameras[slot]->Owner().SetPosition({22.5f, 16.6f, 5.6f});
        Cameras[slot]->Owner().SetRotation(Euler(24.4f, 4.08f, 0));
    }
    // Set directly, since ChangeCamera reads the rig being left and there is none yet. The late
    // frame uses NowCamera without a test, so it must be set here.
    NowCamera = Cameras[CLICKER];
}

void ZQCameraManager::OnLateFrame() {
    // A unit that the garden's camera frames is a close-up: the card beside it describes that unit.
    auto* clicker = dynamic_cast<ZQCameraClicker*>(NowCamera.Get());
    const Node* target = clicker ? clicker->TargetTransform.Get() : nullptr;
    const bool isCloseUp = target && target->Get<IGUnit>() && MainCamera;
    // Set before the rig moves, because the clicker reads the mask during its move. It goes back
    // to 0 for other targets, or the view of the tree would go on turning away from scenery after
    // a close-up.
    if (clicker) clicker->KeepClearOf = isCloseUp ? Layers::Mask(ZQCameraClicker::SCENERY_LAYER) : 0;
    NowCamera->Process_NowSelected();
    // Comes after the move, so that targetPosition is this frame's goal, with any turn to keep
    // clear already in it. A null target tells the sight that there is no close-up.
    sight.Update(isCloseUp ? target : nullptr, MainCamera.Get(), isCloseUp ? clicker->targetPosition : Vec3(0));
}

// The rig being left must be noted before NowCamera is replaced. Choosing the current slot again
// makes the previous node and the current rig's node the same one.
void ZQCameraManager::ChangeCamera(int index, bool /*IsSavePrevTRS*/) {
    PrevCameraTransform = NowCamera->Owner();
    NowCamera = Cameras.at(index);
}

// The slot becomes current even when its rig is of another type; the caller then gets null and
// must not go on with the move.
template <class Rig>
Rig* ZQCameraManager::SwitchTo(Slot slot) {
    ChangeCamera(slot);
    return dynamic_cast<Rig*>(NowCamera.Get());
}

// The rig keeps this mode between views, so each switch sets it anew.
ZQCameraClicker* ZQCameraManager::SwitchToClicker(bool isFixedFollow) {
    auto* clicker = SwitchTo<ZQCameraClicker>(CLICKER);
    if (clicker) clicker->IsFixedFollow = isFixedFollow;
    return clicker;
}

ZQCameraOrbital* ZQCameraManager::SwitchToOrbital() {
    auto* orbital = SwitchTo<ZQCameraOrbital>(ORBITAL);
    if (!orbital) Log::Error("_orbitalCamera == null");
    return orbital;
}

void ZQCameraManager::SetCamera_Clicker(Node* targetObject, bool isLoadPrevTRS) {
    if (auto* rig = SwitchToClicker())
        rig->MoveToTarget(targetObject, *MainCamera, *PrevCameraTransform, isLoadPrevTRS);
}

void ZQCameraManager::SetCamera_ClickerDest(Node* target, const Node* destTRS) {
    auto* rig = SwitchToClicker();
    if (rig && destTRS) rig->MoveToTarget(target, *MainCamera, *PrevCameraTransform, *destTRS, 0, false, false);
}

// A null destTRS or a negative grade leaves the clicker current with its former target and angles.
// The test on the grade matters because ForGrade would read a negative one as the first entry.
void ZQCameraManager::SetCamera_ClickerDestYOffset(Node* target, const Node* destTRS, int modelGrade, bool shiftTarget,
                                                   bool isLoadPrevTRS) {
    auto* rig = SwitchTo<ZQCameraClicker>(CLICKER);
    if (!rig || !destTRS || modelGrade < 0) return;
    rig->IsFixedFollow = false;
    rig->MoveToTarget(target, *MainCamera, *PrevCameraTransform, *destTRS, ForGrade(SVCamYOffset, modelGrade),
                      shiftTarget, isLoadPrevTRS);
}

// The view starts at yaw 0 with the grade's pitch, and the rig clamps the zoom between the grade's
// limits. Here a negative grade does read the first entry.
void ZQCameraManager::SetCamera_ClickerManual(Node* target, int modelGrade, bool shiftTarget) {
    auto* rig = SwitchToClicker();
    if (!rig) return;
    rig->MoveToTargetManual(target, ForGrade(SVCamYOffset, modelGrade), ForGrade(SVCamZOffset, modelGrade),
                            ForGrade(SVCamZoom, modelGrade), ForGrade(SVCamZoomMin, modelGrade),
                            ForGrade(SVCamZoomMax, modelGrade), ForGrade(SVCamYAngle, modelGrade), *MainCamera,
                            *PrevCameraTransform, shiftTarget);
}

// Zoom serves as distance and as both limits, so a pinch cannot change it: with 8, the range is 8
// to 8. The fixed follow snaps to the goal in each frame instead of easing.
void ZQCameraManager::SetCamera_ClickerStork(Node* target, float Zoom, float YAngle) {
    auto* rig = SwitchToClicker(true);
    if (rig) rig->MoveToTargetManual(target, 0, 0, Zoom, Zoom, Zoom, YAngle, *MainCamera, *PrevCameraTransform, false);
}

// The rig stores its present target as the previous one in exchange, so a second call can go back.
// With no previous target it does not move.
void ZQCameraManager::SetCamera_ClickerRestore() {
    if (auto* rig = SwitchToClicker()) rig->MoveToPrevTarget(*MainCamera, *PrevCameraTransform, false);
}

void ZQCameraManager::SetCamera_TreeClicker() {
    if (IGSkyvine* tree = Tree()) tree->ResetPrismCamera();
}

// Only the manager is bound; the tree supplies the other arguments, so a change to the parameters
// of these three methods changes what the tree must pass. The tree must not be null.
void ZQCameraManager::Initialize_CallBack(IGSkyvine* tree) {
    const Handle<ZQCameraManager> self = this;
    tree->ClickerCameraCallBack = std::bind_front(&ZQCameraManager::SetCamera_Clicker, self);
    tree->ClickerCameraCallBackDest = std::bind_front(&ZQCameraManager::SetCamera_ClickerDestYOffset, self);
    tree->ClickerCameraCallBackManual = std::bind_front(&ZQCameraManager::SetCamera_ClickerManual, self);
}

void ZQCameraManager::SetCamera_LookAround(Node* target, bool isLoadPrevTRS) {
    auto* rig = SwitchToOrbital();
    if (!rig) return;
    // A missing target falls back to the tree's active model, and stays null when there is no
    // tree.
    if (!target && Tree()) target = Tree()->GetActiveModel();
    rig->MoveCameraToFitObject_Orbital(target, *MainCamera, *PrevCameraTransform, isLoadPrevTRS);
}

void ZQCameraManager::SetCamera_LookAround(Node* target, const Node* destTRS) {
    // Tested before the switch, so a missing node leaves the current rig in place.
    if (!target || !destTRS) return;
    if (auto* rig = SwitchToOrbital()) rig->MoveCameraToFitObject(target, *MainCamera, *PrevCameraTransform, *destTRS);
}

void ZQCameraManager::MoveCameraToFitObject_TargetFixed(Node* targetObject, bool isLoadPrevTRS) {
    auto* rig = SwitchTo<ZQCameraFixedTarget>(FIXED_TARGET);
    if (rig) rig->MoveCameraToFitObject_TargetFixed(targetObject, *MainCamera, *PrevCameraTransform, isLoadPrevTRS);
}

void ZQCameraManager::MoveTo_Pos_Static(Node* target, std::function<void(bool)> onArrival) {
    auto* rig = SwitchTo<ZQCameraStatic>(STATIC);
    if (!rig) return;
    rig->MoveToCamera(target, *PrevCameraTransform, *MainCamera);
    // Replaces the callback of any earlier move. If the slot holds another type of rig, the
    // callback is dropped without being called.
    rig->UISwitchChain = std::move(onArrival);
}

void ZQCameraManager::MoveTo_Pos_Penguin() {
    // The controller is looked up when the callback runs, not now, so it may appear or go in
    // between.
    MoveTo_Pos_Static(CameraPos_Penguin, [](bool active) {
        if (PenguinUIController::Instance) PenguinUIController::Instance->SetActive(active);
    });
}

// The rig needs its TargetTransform by now, such as SetCamerasParent gives; without one it becomes
// current but the camera stays where it hung.
void ZQCameraManager::Attach_PosTo_Penguin() {
    if (auto* rig = SwitchTo<ZQCameraFixedFollow>(FIXED_FOLLOW)) rig->SetKilnCamera(*MainCamera);
}

// Only stores the node; the fixed follow rig attaches itself to it later, in SetKilnCamera.
void ZQCameraManager::SetCamerasParent(int index, Node* parentsTransform) {
    Cameras.at(index)->TargetTransform = parentsTransform;
}

Vec3 ZQCameraManager::GetWorldPos() const {
    return NowCamera->Owner().Position();
}

Quat ZQCameraManager::GetRotation() const {
    return NowCamera->Owner().Rotation();
}

float ZQCameraManager::GetCameraZoom_BySVGrade(int SkyvineGrade) const {
    return ForGrade(SVCamZoom, SkyvineGrade);
}

// The result is relative to the target, at yaw 0. With an angle of 30, an offset of 2 and a zoom
// of 10, the arm (0, 0, -10) turns to (0, 5, -8.66) and the offset lifts it to (0, 7, -8.66).
Vec3 ZQCameraManager::CalcCameraPos_FromAngleZoomTarget(float YAngle, float TargetYOffset, float zoom) {
    return Euler(YAngle, 0, 0) * Vec3(0, 0, -zoom) + Vec3(0, TargetYOffset, 0);
}
