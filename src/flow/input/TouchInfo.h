#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/input/Input.h"
#include "engine/scene/Handle.h"

class Node;

namespace ZQTouchSystem {

NAMED_ENUM(eTouchState, None, Tap, Pressing, JustUp);

/// One finger's gesture, carried from frame to frame. Times are game time and distances `Screen` pixels.
class TouchInfo {
public:
    void Reset() { *this = {}; }
    void Reset_old();
    void CopyFrom(const TouchInfo& ori) { *this = ori; }
    /// Brings the gesture up to date with `TouchRawInfo`.
    void AnalyseTouch();

    bool NeedPickingCheck() const;
    bool IsTouchBegan() const { return TouchRawInfo.Phase == TouchPhase::Began; }
    bool IsTap() const { return TouchRawInfo.Phase == TouchPhase::Ended && !HoldState; }
    bool IsHold() const;
    bool IsHoldEvent() const { return HoldState && !BreakHold && !PrevHoldState; }
    /// True once for every stretch of dragging that is long enough to count.
    bool IsChargeDraggingTick();

    void OnTapCheckComplete() { IsActive = false; }
    void OnHoldCheckComplete();
    void OnTouchUp_EndHoldAndDrag();

    std::string GetTouchInfo_Debug() const;

    Touch TouchRawInfo;
    /// The gesture still needs checking.
    bool IsActive = false;
    eTouchState touchState = eTouchState::None;
    /// The hold has been handled.
    bool PrevHoldState = false;
    bool HoldState = false;
    /// The finger once moved too fast for its hold to be reported.
    bool BreakHold = false;
    Vec2 FirstHoldPos{0};
    /// False for a finger that was taken up in mid-gesture, whose `FirstHoldPos` means nothing.
    bool HasFirstHoldPos = false;
    bool IsDragging = false;
    double TouchStartTime = 0;
    float DraggingTime = 0;
    float DraggingTimePrev = 0;
    float DraggingDist = 0;
    float DraggingDistPrev = 0;
    Handle<Node> FirstPickedObject;
    Handle<Node> FirstPickedObject_Drag;
    Handle<Node> DraggingObject;

private:
    void ContinueGesture();
};

} // namespace ZQTouchSystem
