#pragma once

#include "engine/scene/Component.h"
#include "flow/input/PickingRay.h"
#include "flow/input/ZQTouch.h"

/// The photo mode's picking: a tap on a unit makes it the subject, and a drag, which turns the camera, picks nothing.
class ZQInput_InGame_LookAround : public Component {
public:
    void CheckObjectPicking_SelectAll() { CheckPickingAll(); }
    void CheckPickingAll();
    void PickingByTouch(TouchInfo& info);
    void PickingCheckTap(TouchInfo& touchInfo);

    PickingRay LeftClickRay;
};
