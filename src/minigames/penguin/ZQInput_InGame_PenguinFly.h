#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

/// The handler of the penguin's input mode.
class ZQInput_InGame_PenguinFly : public Component {
public:
    /// Picks nothing: the flight reads the pointer itself.
    void CheckObjectPicnking() {}

    bool IsClicked() const { return Input::PointerHeld(); }
    bool IsMouseButtonUp() const { return Input::PointerReleased(); }
};
