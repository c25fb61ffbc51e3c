#pragma once

#include "engine/scene/Component.h"

/// The handler of the penguin's input mode.
class ZQInput_InGame_PenguinFly : public Component {
public:
    /// Picks nothing: the flight reads the pointer itself.
    void CheckObjectPicnking() {}
};
