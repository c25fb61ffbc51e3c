#pragma once

#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

/// Holds whatever is shown only in the garden's plain view.
class UI_HUD : public Component {
public:
    void ChangeUIMode(eUIMode mode);
};
