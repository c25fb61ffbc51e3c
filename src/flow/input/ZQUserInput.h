#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

class ZQInput_InGame_Clicker;
class ZQInput_InGame_LookAround;
class ZQInput_InGame_PenguinFly;
class ZQInput_InGame_Piano;
namespace ZQTouchSystem {
class ZQTouch;
}

NAMED_ENUM(eInputMode, Editor_Create, Editor_Select, Blocked, InGame_Clicker, InGame_Piano, InGame_PenguinFly,
           InGame_LookAround, Max);

/// Hands each frame's touches to the picking of the current input mode, unless they belong to the interface. The
/// touch collector and the modes' handlers sit on the same node.
class ZQUserInput : public Component {
public:
    static inline Handle<ZQUserInput> Instance;

    void SetInputMode(eInputMode mode) { NowInputMode = mode; }
    /// Blocks do not nest: one unblock returns to the mode from before the first.
    void Block(bool isBlocked);
    /// Steps through the modes, for developers.
    void ChangeInputMode();
    void ResetUserInput();
    void SetCreateSize(int, int) {}

    eInputMode NowInputMode = eInputMode::InGame_Clicker;
    eInputMode PrevInputMode = eInputMode::InGame_Clicker;
    Handle<ZQInput_InGame_Clicker> InputInGame;
    Handle<ZQInput_InGame_Piano> InputInGame_Piano;
    Handle<ZQInput_InGame_PenguinFly> InputInGame_PenguinFly;
    Handle<ZQInput_InGame_LookAround> InputInGame_LookAround;
    Handle<ZQTouchSystem::ZQTouch> TouchAll;

    void OnAwake() override;
    void OnFrame() override;
};
