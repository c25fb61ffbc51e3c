#pragma once

#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

class Label;

/// Shows the red that a tap and a production tick bring.
class TapAndTick : public Component {
public:
    void RefreshUI();
    void ChangeUIMode(eUIMode mode);

    Handle<Label> TapNumber;
    Handle<Label> TickNunmber;

    void OnFixedStep() override { RefreshUI(); }

private:
    double shownTap = -1;
    double shownTick = -1;
};
