/*
 * Checks the held button in every fixed step; the first action comes after both waits, 0.5 + 0.1 =
 * 0.6 seconds by default.
 */
#include "flow/input/UI_PressHoldEvent.h"

#include "engine/core/Time.h"

void UI_PressHoldEvent::OnButtonPress() {
    IsPress = true;
    PressTime = Time::Real();
}

void UI_PressHoldEvent::OnButtonRelease() {
    IsHold = IsPress = false;
}

void UI_PressHoldEvent::OnFixedStep() {
    if (!IsPress || IsDrag) return;
    const double now = Time::Real();
    if (!IsHold) {
        if (now - PressTime < RequirePressTime) return;
        IsHold = true;
        HoldTime = now;
    }
    if (now - HoldTime < EventIntervalTime) return;

    HoldTime = now;
    onPressHold();
    // Without this, a zero interval would fire in every step.
    if (EventIntervalTime == 0) OnButtonRelease();
}
