#pragma once

#include "engine/scene/Component.h"
#include "flow/input/PickingRay.h"
#include "flow/input/ZQTouch.h"

class IGUnit;
class ZQGameManager;

/// What fingers do in the garden: click bubbles and units, puff surfaces, open descriptions with a long press, start
/// hold-tap and rub the tree. Screen taps are counted beside all that.
class ZQInput_InGame_Clicker : public Component {
public:
    /// Where a tap meets the picking plane; the origin when it misses.
    static Vec3 GetResDropPos(Vec3 ScreenPos);
    /// A description panel has closed.
    static void OnCloseUI();

    void CheckObjectPicking_SelectAll() { CheckPickingAll(); }
    void CheckPickingAll();
    void Check_ScreenPicking();
    void Reset() {}

    void PickingByTouch(TouchInfo& info);
    void PickingCheckTouchFirst(TouchInfo& info);
    void PickingCheckTap(TouchInfo& info);
    /// Acts on what the finger came down on. A hold that cannot be handled yet is tried again in the next frame.
    void PickingCheckHold_Saved(TouchInfo& info);
    /// The plainer form, which casts its own ray and heeds neither other fingers nor the interface.
    void PickingCheckHold(TouchInfo& touchInfo);
    void PickingCheckDrag(TouchInfo& info);

    PickingRay LeftClickRay;
    Handle<ZQGameManager> GameManager;

private:
    void OpenDescription(IGUnit& unit);

    static inline PickingRay dropRay;
};
