#pragma once

#include "engine/scene/Component.h"

/// Switches between the penguin game's panels.
class PenguinUIController : public Component {
public:
    static inline Handle<PenguinUIController> Instance;

    /// Shows or hides the lobby.
    void SetActive(bool value);
};
