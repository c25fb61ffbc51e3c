#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Handlers.h"

/// Repeats an action while a button is held. The scene binds the button's four notices to it. Times are real seconds.
class UI_PressHoldEvent : public Component {
public:
    void OnButtonPress();
    void OnButtonRelease();
    void OnButtonDragStart() { IsDrag = true; }
    void OnButtonDragEnd() { IsDrag = false; }

    Handlers<> onPressHold;
    /// How long a press takes to become a hold.
    float RequirePressTime = 0.5f;
    /// The time before each action of a hold; with 0 there is only one.
    float EventIntervalTime = 0.1f;
    bool IsHold = false;
    bool IsPress = false;
    bool IsDrag = false;
    double HoldTime = 0;
    double PressTime = 0;

    void OnFixedStep() override;
    void OnDisable() override { OnButtonRelease(); }
};
