/*
 * Runs one frame of input in a fixed order: the collector reads the touches, the handler of the
 * current mode acts on them, and the collector saves the result for the next frame. A frame with
 * the pointer over the interface skips all three, so gestures stay as they were last saved.
 */
#include "flow/input/ZQUserInput.h"

#include "engine/core/Log.h"
#include "engine/widgets/Interface.h"
#include "flow/input/ZQInput_InGame_Clicker.h"
#include "flow/input/ZQInput_InGame_LookAround.h"
#include "minigames/penguin/ZQInput_InGame_PenguinFly.h"
#include "minigames/piano/ZQInput_InGame_Piano.h"

void ZQUserInput::OnAwake() {
    Instance = this;
    InputInGame = Owner().Get<ZQInput_InGame_Clicker>();
    InputInGame_Piano = Owner().Get<ZQInput_InGame_Piano>();
    InputInGame_PenguinFly = Owner().Get<ZQInput_InGame_PenguinFly>();
    InputInGame_LookAround = Owner().Get<ZQInput_InGame_LookAround>();
    TouchAll = Owner().Get<ZQTouch>();
}

void ZQUserInput::OnFrame() {
    if (Interface::IsPointerOver()) return;

    TouchAll->CheckInput();
    switch (NowInputMode) {
        case eInputMode::InGame_Clicker:
            InputInGame->CheckObjectPicking_SelectAll();
            InputInGame->Check_ScreenPicking();
            break;
        case eInputMode::InGame_Piano: InputInGame_Piano->CheckObjectPicking_Piano(); break;
        case eInputMode::InGame_PenguinFly: InputInGame_PenguinFly->CheckObjectPicnking(); break;
        case eInputMode::InGame_LookAround: InputInGame_LookAround->CheckObjectPicking_SelectAll(); break;
        // Blocked and editor modes pick nothing, but touches are still collected and saved.
        default: break;
    }
    TouchAll->SaveInput();
}

void ZQUserInput::Block(bool isBlocked) {
    if (isBlocked) {
        // The test keeps a second block from storing Blocked as the mode to return to: from
        // InGame_Piano, two blocks and one unblock lead back to InGame_Piano.
        if (NowInputMode != eInputMode::Blocked) PrevInputMode = std::exchange(NowInputMode, eInputMode::Blocked);
        return;
    }
    // Also resets the stored mode, so an unblock without a block before it ends in InGame_Clicker.
    NowInputMode = std::exchange(PrevInputMode, eInputMode::InGame_Clicker);
    if (NowInputMode == eInputMode::Blocked) {
        Log::Error("Error - PrevInputMode == eInputMode.Blocked");
        NowInputMode = eInputMode::InGame_Clicker;
    }
}

void ZQUserInput::ChangeInputMode() {
    // Max is the count, so the step after InGame_LookAround is (6 + 1) % 7 = 0, Editor_Create.
    // Blocked is among the modes it passes through.
    NowInputMode = static_cast<eInputMode>((ToInt(NowInputMode) + 1) % ToInt(eInputMode::Max));
}

void ZQUserInput::ResetUserInput() {
    InputInGame->Reset();
}
