/*
 * Moves the game between stages and keeps camera, input mode, interface layers and music in step.
 * `ChangeSubSystem` records the old and the new mode, switches the stage controllers off and then
 * sets up the target. `CheckBGM` decides from that pair of modes, so it must run after both are
 * updated. The `Clicker_` methods steer the camera using the area stored in `SubSystem_Clicker`.
 */
#include "flow/stages/SubSystemManager.h"

#include "engine/scene/Node.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/input/ZQUserInput.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/UI_All.h"
#include "world/sound/ZQKilnSoundPlayer.h"

void SubSystemManager::OnAwake() {
    Instance = this;
    // The piano controller is optional and tested at each use; the clicker controller is used
    // without a test and must be assigned.
    if (SubSystem_Piano) SubSystem_Piano->Initialize();
    SubSystem_Clicker->Initialize();
}

void SubSystemManager::ChangeSubSystem(eSubSystem target) {
    PrevSystemMode = std::exchange(NowSystemMode, target);
    // Both controllers go off first, and the piano case below turns its own back on.
    ActiveSubSystems(false);
    if (UI_All::Instance) UI_All::Instance->SetUIMode(target);
    if (UI3D_All::Instance) UI3D_All::Instance->SetUIMode(target);

    switch (target) {
        case eSubSystem::Penguin:
            CameraManager->MoveTo_Pos_Penguin();
            UserInput->SetInputMode(eInputMode::InGame_PenguinFly);
            break;
        case eSubSystem::Piano:
            CameraManager->MoveTo_Pos_Piano();
            UserInput->SetInputMode(eInputMode::InGame_Piano);
            if (SubSystem_Piano) SubSystem_Piano->ActiveSystem(true);
            CheckBGM();
            break;
        case eSubSystem::TreeClicker:
            CameraManager->SetCamera_TreeClicker();
            UserInput->SetInputMode(eInputMode::InGame_Clicker);
            CheckBGM();
            break;
        default: break;
    }
}

void SubSystemManager::CheckBGM() const {
    using enum eSubSystem;
    if (NowSystemMode == PrevSystemMode) return;

    // Chosen by the stage being left. From Piano to TreeClicker the method returns and the music
    // is left as it is; from Penguin to TreeClicker nothing is stopped, and `PlayBGM` is called.
    switch (PrevSystemMode) {
        case TreeClicker:
            if (NowSystemMode == Piano || NowSystemMode == Well || NowSystemMode == Glacier) return;
            ZQKilnSoundPlayer::Instance->StopBGM();
            break;
        case Piano:
            if (NowSystemMode == TreeClicker) return;
            ZQKilnSoundPlayer::Instance->StopBGM();
            break;
        case Well:
        case Glacier: return;
        case Desert:
        case Penguin: break;
    }
    ZQKilnSoundPlayer::Instance->PlayBGM();
}

void SubSystemManager::OnCancelUISubSystem() {
    if (UI_All* screen = UI_All::Instance) {
        // Modes below `TutorialRed` give way to the stage's own mode; from `TutorialRed` upwards
        // the previous mode itself comes back.
        if (screen->PrevMode < eUIMode::TutorialRed) {
            screen->SetUIMode(NowSystemMode);
        } else {
            screen->SetUIMode(screen->PrevMode);
        }
    }
    if (UI3D_All::Instance) UI3D_All::Instance->SetUIMode(NowSystemMode);
}

void SubSystemManager::ActiveSubSystems(bool flag) {
    if (SubSystem_Piano) SubSystem_Piano->ActiveSystem(flag);
    SubSystem_Clicker->ActiveSystem(flag);
}

void SubSystemManager::Clicker_ChangeTarget(LookAround::eArea area) {
    if (area == LookAround::eArea::Skyvine) {
        // With Desert stored, a look at the tree through here still lets `Clicker_RestoreTarget`
        // go back to Desert.
        CameraManager->SetCamera_TreeClicker();
    } else {
        SubSystem_Clicker->SetAreaInfo(area);
        CameraManager->SetCamera_ClickerDest(SubSystem_Clicker->GetTarget(), SubSystem_Clicker->GetDestCam());
    }
}

LookAround::eArea SubSystemManager::Clicker_ChangeTargetNext() {
    const LookAround::eArea area = SubSystem_Clicker->ChangeToNextArea();
    Clicker_ChangeTarget(area);
    return area;
}

void SubSystemManager::Clicker_ForceTarget(LookAround::eArea area) {
    // Stored here because the call below does not store Skyvine. Without this line, a forced look
    // at the tree would be lost at the next restore.
    SubSystem_Clicker->SetAreaInfo(area);
    Clicker_ChangeTarget(area);
}

void SubSystemManager::Clicker_RestoreTarget() {
    Clicker_ChangeTarget(SubSystem_Clicker->GetNowAreaInfo());
}
