/*
 * Sends each finger's gesture to the picking that fits it: touch-down, tap, hold or drag.
 * Touch-down stores the object under the finger in the TouchInfo, and the hold and drag steps work
 * from it later, while a tap casts again at the first position. A handled tap or hold clears
 * IsActive, which ends the gesture. ZQTouch must have filled its slots for the frame before
 * CheckPickingAll runs.
 */
#include "flow/input/ZQInput_InGame_Clicker.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/ZQGameManager.h"
#include "flow/input/HoldTapManager.h"
#include "flow/stages/InterfaceLayers.h"
#include "flow/stages/SubSystemManager.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/controls/SelectableEventDelegate.h"
#include "world/effects/EffectManager.h"
#include "world/environment/SurfaceInfo.h"
#include "world/units/IGFriends.h"
#include "world/units/IGSkyvine.h"
#include "world/units/IGTreasure.h"

namespace {

SelectableEventDelegate* DelegateOf(const Node* object) {
    return object ? object->Get<SelectableEventDelegate>() : nullptr;
}

void LogSelection(std::string_view gesture, const IGUnit& unit) {
    Log::Info("{} - SelectedObject : {}\nUniqueIndex : {}", gesture, unit.Owner().Name, unit.GetIndex());
}

} // namespace

Vec3 ZQInput_InGame_Clicker::GetResDropPos(Vec3 ScreenPos) {
    return dropRay.Cast(ScreenPos, PickingRay::PLANE_LAYER) ? dropRay.ClickHit->Point : Vec3(0);
}

void ZQInput_InGame_Clicker::OnCloseUI() {
    InterfaceLayers::SetMode(eUIMode::Clicker);
    SubSystemManager::Instance->Clicker_RestoreTarget();
}

void ZQInput_InGame_Clicker::CheckPickingAll() {
    ZQTouch& touches = *ZQTouch::Instance;
    HoldTapManager& holdTap = *HoldTapManager::Instance;
    // Comes before the loop, so that no time is added for a finger that has lifted.
    if (holdTap.IsStart() && touches.IsHoldClear(holdTap.StartFingerID)) holdTap.ClearHold();

    for (TouchInfo& info : touches.TouchInfoSet) {
        if (info.NeedPickingCheck()) PickingByTouch(info);
        // Tested after the picking, so a hold-tap that starts in this frame already gets the
        // frame's time. Empty slots also carry finger 0, but their HoldState is false.
        if (holdTap.IsStart() && info.HoldState && info.TouchRawInfo.FingerId == holdTap.StartFingerID) {
            holdTap.AddHoldTime(Time::Delta());
        }
    }
}

void ZQInput_InGame_Clicker::Check_ScreenPicking() {
    GameManager->OnClickScreen_Mobile();
}

// The order matters. IsDragging is true in every frame after touch-down, even for a still finger,
// so a hold tested after it would never be reached.
void ZQInput_InGame_Clicker::PickingByTouch(TouchInfo& info) {
    if (info.IsTouchBegan()) {
        PickingCheckTouchFirst(info);
    } else if (info.IsTap()) {
        PickingCheckTap(info);
    } else if (info.IsHold()) {
        PickingCheckHold_Saved(info);
    } else if (info.IsDragging) {
        PickingCheckDrag(info);
    }
}

void ZQInput_InGame_Clicker::PickingCheckTouchFirst(TouchInfo& info) {
    const Vec2 position = info.TouchRawInfo.Position;
    info.FirstPickedObject = LeftClickRay.Cast(position, PickingRay::SELECTABLE_LAYER);
    if (auto* picked = DelegateOf(info.FirstPickedObject)) info.FirstPickedObject_Drag = picked->DraggingObject;
    // Bubbles have a layer and a cast of their own, so one touch can click a bubble and still pick
    // the unit behind it. They react on touch-down, not on the lift.
    if (auto* bubble = DelegateOf(LeftClickRay.Cast(position, PickingRay::BUBBLE_LAYER))) bubble->OnClick();
}

void ZQInput_InGame_Clicker::PickingCheckTap(TouchInfo& info) {
    info.OnTapCheckComplete();
    // A finger whose hold was handled goes on in a renewed slot without a first position, so its
    // lift ends here and clicks nothing.
    if (!info.HasFirstHoldPos) return;
    // Uses the point where the finger came down, so sliding before the lift does not change the
    // target. The new cast also supplies the hit point for the effect below.
    Node* object = LeftClickRay.Cast(info.FirstHoldPos, PickingRay::SELECTABLE_LAYER);
    if (!object) return;

    if (IGUnit* unit = object->Get<IGUnit>()) {
        LogSelection("Tap", *unit);
        unit->OnClick();
    } else if (EffectManager::Instance) {
        const SurfaceInfo* surface = object->Get<SurfaceInfo>();
        EffectManager::Instance->Play_EnvTouchEff(LeftClickRay.ClickHit->Point,
                                                  surface ? surface->Info : SurfaceInfo::eSurfaceInfo::Default);
    }
}

void ZQInput_InGame_Clicker::PickingCheckHold_Saved(TouchInfo& info) {
    // Returning here leaves the slot active for another try. After a handled hold the renewed slot
    // reports a hold again, but it has no FirstPickedObject, so the description does not open
    // twice.
    if (Input::Touches().size() > 1 || !InterfaceLayers::CanOpenDescription() || !info.FirstPickedObject) return;

    if (IGUnit* unit = info.FirstPickedObject->Get<IGUnit>()) {
        LogSelection("HoldSaved", *unit);
        OpenDescription(*unit);
        HoldTapManager::Instance->ClearHold();
    } else {
        // The answer is not needed: the hold counts as handled even when hold-tap refuses it.
        HoldTapManager::Instance->CheckStart(info.TouchRawInfo.FingerId);
    }
    info.OnHoldCheckComplete();
}

void ZQInput_InGame_Clicker::PickingCheckHold(TouchInfo& touchInfo) {
    const Node* object = LeftClickRay.Cast(touchInfo.FirstHoldPos, PickingRay::SELECTABLE_LAYER);
    if (!object) return;

    if (IGUnit* unit = object->Get<IGUnit>()) {
        LogSelection("Hold", *unit);
        OpenDescription(*unit);
        touchInfo.OnHoldCheckComplete();
    } else {
        Log::Info("PickingCheckHold ground");
    }
}

void ZQInput_InGame_Clicker::PickingCheckDrag(TouchInfo& info) {
    if (!InterfaceLayers::CanOpenDescription()) return;
    auto* rubbed = DelegateOf(LeftClickRay.Cast(info.TouchRawInfo.Position, PickingRay::SELECTABLE_LAYER));
    if (!rubbed) return;

    // The rub must have begun on an object whose delegate names a skyvine as its DraggingObject;
    // the object now under the finger only needs a delegate.
    const Node* origin = info.FirstPickedObject_Drag;
    if (!origin || !origin->Get<IGSkyvine>()) {
        // The tick is asked for only once the other conditions hold, so distance covered elsewhere
        // is kept. A finger that began on the skyvine and slid 250 pixels over bare ground scores
        // as soon as it meets a delegate.
        Log::Info("Drag fail - FirstObject : {}", origin ? std::string_view(origin->Name) : "");
    } else if (info.IsChargeDraggingTick()) {
        Log::Info("Drag Hit!");
        rubbed->OnDrag();
        info.DraggingObject = rubbed->DraggingObject;
    }
}

// The camera turns to any unit, but only friends, level-up objects and treasures change the
// interface mode and get a panel. OnCloseUI goes along as the callback that undoes the mode and
// the camera target.
void ZQInput_InGame_Clicker::OpenDescription(IGUnit& unit) {
    GameManager->CameraManager->SetCamera_Clicker(&unit.Owner(), false);
    if (!UI3D_All::Instance) return;

    if (dynamic_cast<IGFriends*>(&unit) || dynamic_cast<IGLevelUpObject*>(&unit)) {
        InterfaceLayers::SetMode(eUIMode::LookAround);
        UI3D_All::Instance->SetLookAroundUnit(&unit, OnCloseUI);
    } else if (dynamic_cast<IGTreasure*>(&unit)) {
        InterfaceLayers::SetMode(eUIMode::LookAround);
        UI3D_All::Instance->SetTreasureUnit(&unit, OnCloseUI);
    }
}
