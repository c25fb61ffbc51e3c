#pragma once

#include "engine/scene/Component.h"
#include "flow/input/PickingRay.h"

/// The picking of the piano's input mode.
class ZQInput_InGame_Piano : public Component {
public:
    /// Presses the key under a pointer released in this frame.
    void CheckObjectPicking_Piano();

    PickingRay LeftClickRay;
};
