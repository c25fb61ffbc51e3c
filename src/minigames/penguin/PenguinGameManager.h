#pragma once

#include "engine/scene/Component.h"

/// The penguin launch.
class PenguinGameManager : public Component {
public:
    static inline Handle<PenguinGameManager> Instance;

    /// Swaps the penguin's scenery for the screens that stand in for it, or back.
    void SetActiveFoldingScreen(bool isActive);
};
