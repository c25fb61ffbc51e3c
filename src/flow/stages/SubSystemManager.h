#pragma once

#include "engine/core/Enum.h"
#include "flow/stages/LookAround.h"

class ZQCameraManager;
class ZQUserInput;

/// Switches between the garden and the mini-game stages, taking interface, camera, input and music along, and sends
/// the camera round the garden's areas.
class SubSystemManager : public Component {
public:
    NAMED_MEMBER_ENUM(eSubSystem, TreeClicker, Piano, Desert, Well, Glacier, Penguin);

    static inline Handle<SubSystemManager> Instance;

    void ChangeSubSystem(eSubSystem target);
    /// A panel has closed: back to the stage's interface, or to the tutorial's if it was opened from there.
    void OnCancelUISubSystem();
    void ActiveSubSystems(bool flag);
    void RestoreBasicState(eSubSystem) {}

    /// A look at the tree leaves the stored area as it is.
    void Clicker_ChangeTarget(LookAround::eArea area);
    /// Gives the new area.
    LookAround::eArea Clicker_ChangeTargetNext();
    void Clicker_ForceTarget(LookAround::eArea area);
    /// Looks at the stored area again.
    void Clicker_RestoreTarget();

    eSubSystem NowSystemMode = eSubSystem::TreeClicker;
    eSubSystem PrevSystemMode = eSubSystem::TreeClicker;
    Handle<ZQCameraManager> CameraManager;
    Handle<ZQUserInput> UserInput;
    Handle<LookAround> SubSystem_Clicker;
    Handle<SubSystem> SubSystem_Piano;

    void OnAwake() override;

private:
    /// Starts the music again on returning from a stage that is far from the garden.
    void CheckBGM() const;
};
