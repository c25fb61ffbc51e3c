#pragma once

#include "engine/scene/Component.h"
#include "flow/stages/SubSystemManager.h"
#include "ui/main/UIMode.h"

class MainMenuUI;

/// The screen layer, drawn over the 3D view. Hands each change of mode to its parts and hides itself when idle.
class UI_All : public Component {
public:
    static inline Handle<UI_All> Instance;

    void SetUIMode(eUIMode mode);
    /// Switches to the stage's mode.
    void SetUIMode(SubSystemManager::eSubSystem type);
    /// Lifts the curtain, then lets the tutorial start.
    void EnterGame();
    /// Brings the interface back if hidden and starts the main menu.
    void EndTutorial();
    /// Has the top bar choose its resources again, as when day turns to night.
    void RefreshTopStatus();
    /// Returns both layers to the current stage's mode.
    void SetCancelCommand();
    /// Whether a hold may open a unit's description.
    bool CanOpenDescUI() const;

    Handle<MainMenuUI> UI_MainMenu;
    eUIMode NowMode = eUIMode::Max;
    eUIMode PrevMode = eUIMode::Max;
};
