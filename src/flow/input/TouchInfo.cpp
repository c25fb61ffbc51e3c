/*
 * Turns one finger's raw touches into a gesture: a tap, a hold or a drag. AnalyseTouch runs once a
 * frame after TouchRawInfo is filled. It restarts the gesture when the finger comes down, adds up
 * time and distance while it stays, and clears the hold when it lifts. The query methods then read
 * that state, and the picking code reports back through the OnTapCheckComplete and
 * OnHoldCheckComplete calls, which clear IsActive so that the gesture is not carried into the next
 * frame.
 */
#include "flow/input/TouchInfo.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace ZQTouchSystem {

namespace {

constexpr float HOLD_SECONDS = 0.5f;
constexpr float HOLD_BREAKING_PIXELS = 5;
constexpr float FAST_TICK_PIXELS = 200;
constexpr float SLOW_TICK_PIXELS = 100;
constexpr float SLOW_TICK_SECONDS = 0.5f;

} // namespace

// Leaves the start time, the distances and the picked objects as they were.
void TouchInfo::Reset_old() {
    TouchRawInfo = {.FingerId = TouchRawInfo.FingerId};
    IsActive = HoldState = IsDragging = false;
    touchState = eTouchState::None;
}

void TouchInfo::AnalyseTouch() {
    switch (TouchRawInfo.Phase) {
        case TouchPhase::Began:
            // The slot may still hold the gesture of a finger that lifted unseen, over the interface.
            *this = {.TouchRawInfo = TouchRawInfo,
                     .IsActive = IsActive,
                     .FirstHoldPos = TouchRawInfo.Position,
                     .HasFirstHoldPos = true,
                     .TouchStartTime = Time::Now()};
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: ContinueGesture(); break;
        case TouchPhase::Ended:
            // This clears HoldState before IsTap is asked, so a lift after a long press also reads
            // as a tap. What keeps a handled hold from tapping is HasFirstHoldPos, which is false
            // in the renewed slot.
            OnTouchUp_EndHoldAndDrag();
            TouchStartTime = 0;
            DraggingDist = DraggingDistPrev = 0;
            touchState = eTouchState::Tap;
            break;
        case TouchPhase::Cancelled: touchState = eTouchState::None; break;
    }
}

void TouchInfo::ContinueGesture() {
    const float moved = glm::length(TouchRawInfo.Delta);
    IsDragging = true;
    // A slot renewed in mid-gesture has a start time of 0, so this becomes the whole game clock,
    // say 90 seconds, and HoldState comes back at once. Hold-tap relies on that to go on after its
    // hold was handled.
    DraggingTime = static_cast<float>(Time::Now() - TouchStartTime);
    DraggingDist += moved;
    // Measured per frame, not in total: a finger creeping 4 pixels a frame never breaks its hold,
    // while one frame of 5 does so until it lifts.
    if (TouchRawInfo.Phase == TouchPhase::Moved && moved >= HOLD_BREAKING_PIXELS) {
        if (!BreakHold) Log::Info("Break Hold! : {}", moved);
        BreakHold = true;
    } else if (DraggingTime >= HOLD_SECONDS) {
        HoldState = true;
        touchState = eTouchState::Pressing;
    }
}

bool TouchInfo::NeedPickingCheck() const {
    return IsActive && (IsTouchBegan() || IsTap() || IsHold() || IsDragging);
}

bool TouchInfo::IsHold() const {
    return (TouchRawInfo.Phase == TouchPhase::Moved || TouchRawInfo.Phase == TouchPhase::Stationary) && IsHoldEvent();
}

// Asking changes the state: a yes moves both marks, a no leaves them so that distance keeps adding
// up. 150 pixels count when 0.6 seconds have passed since the last tick, but not after 0.3, where
// more than 200 are needed.
bool TouchInfo::IsChargeDraggingTick() {
    const float gained = DraggingDist - DraggingDistPrev;
    const bool isSlow = DraggingTime - DraggingTimePrev > SLOW_TICK_SECONDS;
    if (gained <= (isSlow ? SLOW_TICK_PIXELS : FAST_TICK_PIXELS)) return false;
    DraggingTimePrev = DraggingTime;
    DraggingDistPrev = DraggingDist;
    return true;
}

// PrevHoldState stops a second report from this slot.
void TouchInfo::OnHoldCheckComplete() {
    PrevHoldState = HoldState;
    BreakHold = IsActive = false;
}

void TouchInfo::OnTouchUp_EndHoldAndDrag() {
    PrevHoldState = HoldState = BreakHold = false;
    DraggingTime = DraggingTimePrev = 0;
    FirstPickedObject_Drag = DraggingObject = nullptr;
}

std::string TouchInfo::GetTouchInfo_Debug() const {
    // Indexed by the phase, so the order must follow TouchPhase.
    constexpr std::string_view PHASES[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return Format("{0}\t{1}\t{2:N2} / \t{3}\t{4:N2}\t{5:N2}\t{6}\t{7}\t{8}\t({9:F1}, {10:F1})", TouchRawInfo.FingerId,
                  PHASES[ToInt(TouchRawInfo.Phase)], TouchRawInfo.DeltaTime, touchState, DraggingTime, DraggingDist,
                  IsDragging, HoldState, BreakHold, FirstHoldPos.x, FirstHoldPos.y);
}

} // namespace ZQTouchSystem
