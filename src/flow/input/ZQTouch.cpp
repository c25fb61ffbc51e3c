/*
 * Rebuilds the finger slots from the platform's touch list each frame and carries every unfinished
 * gesture over from the previous frame. Slots follow the order of that list, not the finger, so
 * gestures are matched by finger ID in PrevTouchInfoSet. CheckInput must run first, then the
 * picking, then SaveInput: the picking clears IsActive on gestures it has handled, and saving that
 * is what keeps them from being carried on.
 */
#include "flow/input/ZQTouch.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace ZQTouchSystem {

namespace {

/// The pointer axes count tenths of a pixel's movement, or of a notch of the wheel.
constexpr float AXIS_SCALE = 0.1f;

const TouchInfo* FindFinger(std::span<const TouchInfo> slots, int fingerID) {
    const auto slot =
        std::ranges::find(slots, fingerID, [](const TouchInfo& info) { return info.TouchRawInfo.FingerId; });
    return slot != slots.end() ? &*slot : nullptr;
}

} // namespace

void ZQTouch::OnAwake() {
    Instance = this;
    Time_LastInput = Time::Now();
}

void ZQTouch::CheckInput() {
    CheckTouchAll();
    if (Input::PointerPressed()) {
        Time_LastInput = Time::Now();
        Flag_LastInput = true;
    }
}

void ZQTouch::CheckTouchAll() {
    // Lifted fingers leave the list, so their slots must be emptied here.
    for (TouchInfo& slot : TouchInfoSet) slot.Reset();
    CheckTouch_Mobile();
}

void ZQTouch::CheckTouch_Mobile() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() > MaxTouchNum) Log::Info("Input.touchCount : {}", touches.size());

    for (size_t i = 0; i < std::min<size_t>(touches.size(), MaxTouchNum); ++i) {
        TouchInfo& slot = TouchInfoSet[i];
        const TouchInfo* previous = FindTouchInfo(touches[i].FingerId);
        // If fingers 3 and 7 held slots 0 and 1 and finger 3 is gone, finger 7 now arrives in slot
        // 0 and fetches its state from the previous slot 1. A gesture that was already handled is
        // not copied, so its finger goes on in an empty slot.
        if (previous && previous->IsActive) slot.CopyFrom(*previous);
        // Must follow the copy, which brings along the previous frame's raw touch.
        slot.TouchRawInfo = touches[i];
        // Set before the analysis, because a touch that begins rebuilds the slot and keeps only
        // this flag and the raw touch.
        slot.IsActive = true;
        slot.AnalyseTouch();
    }
}

const TouchInfo* ZQTouch::FindTouchInfo(int fingerID) const {
    return FindFinger(PrevTouchInfoSet, fingerID);
}

bool ZQTouch::IsHoldClear(int fingerID) const {
    // Every empty slot carries finger 0, so that finger is looked for in the first slot alone.
    const TouchInfo* slot = fingerID == 0 ? &TouchInfoSet.front() : FindFinger(TouchInfoSet, fingerID);
    // A finger without a slot counts as clear.
    return !slot || !slot->HoldState;
}

bool ZQTouch::IsDraggingObject() const {
    return std::ranges::any_of(TouchInfoSet, [](const TouchInfo& slot) { return bool(slot.DraggingObject); });
}

float ZQTouch::GetDeltaTime() const {
    return static_cast<float>(Time::Now() - Time_LastInput);
}

bool ZQTouch::GetInputCheck() {
    return std::exchange(Flag_LastInput, false);
}

std::string ZQTouch::GetTouchInputInfo_Debug() const {
    std::string lines;
    for (const TouchInfo& slot : TouchInfoSet) lines += (lines.empty() ? "" : "\n") + slot.GetTouchInfo_Debug();
    return lines;
}

float ZQTouch::GetAxisX() const {
    return Input::PointerDelta().x * AXIS_SCALE;
}

float ZQTouch::GetAxisY() const {
    return Input::PointerDelta().y * AXIS_SCALE;
}

float ZQTouch::GetZoom() const {
    return Input::Wheel() * AXIS_SCALE;
}

// Plays the mouse as a single finger in slot 0, with the default finger ID. Frames in which the
// button is neither held nor just released are skipped.
void ZQTouch::CheckTouch_Mouse() {
    if (!Input::PointerHeld() && !Input::PointerReleased()) return;

    TouchInfoNow = PrevTouchInfoSet.front().IsActive ? PrevTouchInfoSet.front() : TouchInfo();
    NowMousePos = Input::PointerPosition();
    // Starting both points at the pointer makes the first movement zero.
    if (Input::PointerPressed()) FirstScreenPosition = PrevScreenPosition = NowMousePos;
    MouseInputDeltaPosition = std::exchange(PrevScreenPosition, NowMousePos) - NowMousePos;

    // Later tests override earlier ones: a release wins over a press, and a press over movement.
    TouchPhase phase = MouseInputDeltaPosition != Vec2(0) ? TouchPhase::Moved : TouchPhase::Stationary;
    if (Input::PointerPressed()) phase = TouchPhase::Began;
    if (Input::PointerReleased()) phase = TouchPhase::Ended;
    TouchInfoNow.TouchRawInfo = {.Position = NowMousePos, .Delta = MouseInputDeltaPosition, .Phase = phase};
    TouchInfoNow.IsActive = true;
    TouchInfoNow.AnalyseTouch();
    TouchInfoSet.front() = TouchInfoNow;
}

// Continues slot 0 in place, with no search by finger ID and no use of the previous frame's slots.
void ZQTouch::CheckTouch_Mobile_Simple() {
    if (Input::Touches().empty()) return;
    TouchInfo& slot = TouchInfoSet.front();
    slot.TouchRawInfo = Input::Touches().front();
    slot.IsActive = true;
    slot.AnalyseTouch();
}

} // namespace ZQTouchSystem
