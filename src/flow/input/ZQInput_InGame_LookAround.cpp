/*
 * Picks a photo subject by tap while telling taps from camera drags. Each active touch is either a
 * finished tap, which casts a ray from where the finger came down, or is watched until it has
 * moved far enough to count as a drag.
 */
#include "flow/input/ZQInput_InGame_LookAround.h"

#include "engine/core/Log.h"
#include "services/photo/ScreenCapture.h"
#include "ui/main/UI_All.h"
#include "world/units/IGUnit.h"

void ZQInput_InGame_LookAround::CheckPickingAll() {
    for (TouchInfo& info : ZQTouch::Instance->TouchInfoSet) {
        if (info.NeedPickingCheck()) PickingByTouch(info);
    }
}

void ZQInput_InGame_LookAround::PickingByTouch(TouchInfo& info) {
    if (info.IsTap()) {
        PickingCheckTap(info);
    } else if (info.IsChargeDraggingTick()) {
        // The next frame then starts a renewed slot without a first position, so the lift at the
        // end of a drag selects nothing.
        info.IsActive = false;
    }
}

void ZQInput_InGame_LookAround::PickingCheckTap(TouchInfo& touchInfo) {
    touchInfo.OnTapCheckComplete();
    if (!touchInfo.HasFirstHoldPos) return;
    Node* object = LeftClickRay.Cast(touchInfo.FirstHoldPos, PickingRay::SELECTABLE_LAYER);
    const IGUnit* unit = object ? object->Get<IGUnit>() : nullptr;
    if (!unit) return;

    Log::Info("Tap - SelectedObject : {}\nUniqueIndex : {}", object->Name, unit->GetIndex());
    // In other interface modes the tap is only logged.
    if (UI_All::Instance && UI_All::Instance->NowMode == eUIMode::ScreenCapture && ScreenCapture::Instance) {
        ScreenCapture::Instance->SetTargetObject(object);
    }
}
