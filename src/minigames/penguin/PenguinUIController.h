#pragma once

#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

/// Switches between the penguin game's panels.
class PenguinUIController : public Component {
public:
    static inline Handle<PenguinUIController> Instance;

    void ChangeUIMode(eUIMode mode);
    /// Shows or hides the lobby.
    void SetActive(bool value);
};
