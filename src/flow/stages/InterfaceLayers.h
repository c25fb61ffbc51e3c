#pragma once

#include "ui/main/UIMode.h"

/// The screen layer and the detail layer taken together. One that the scene lacks is passed over.
struct InterfaceLayers {
    static void SetMode(eUIMode mode);
    /// Whether neither has anything open that a unit's description would cover.
    static bool CanOpenDescription();
};
