#pragma once

#include "engine/scene/Component.h"
#include "flow/stages/SubSystemManager.h"
#include "ui/main/UIMode.h"

class MainMenuUI;
class PenguinUIController;
class ScreenCapture;
class TapAndTick;
class UI_BuffStatus;
class UI_FadeInOut;
class UI_HUD;
class ZQUI_TopStatus;

/// The screen layer, drawn over the 3D view. Hands each change of mode to its parts and hides itself when idle. It
/// fades the widget on its node; a part that is not set is passed over.
class UI_All : public Component {
public:
    static inline Handle<UI_All> Instance;

    /// The hidden modes only fade the layer out: its parts are not told.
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
    /// Seconds since the last change of mode or press on the garden.
    float GetHideWaitDeltaTime() const;

    Handle<ZQUI_TopStatus> UI_TopStatus;
    Handle<::UI_BuffStatus> UI_BuffStatus;
    Handle<MainMenuUI> UI_MainMenu;
    Handle<PenguinUIController> UI_Penguin;
    Handle<::UI_HUD> UI_HUD;
    Handle<UI_FadeInOut> UI_Curtain;
    Handle<TapAndTick> UI_TapAndTick;
    Handle<ScreenCapture> UI_ScreenCapture;
    float CurtainFadeTime = 1;
    float AutoHideWaitTime = 5;
    double LastProcessTime = 0;
    eUIMode NowMode = eUIMode::Max;
    eUIMode PrevMode = eUIMode::Max;

    void OnAwake() override { Instance = this; }
    void OnStart() override { SetUIMode(eUIMode::AllHide); }
    void OnFixedStep() override;
};
