#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

class StarEffect;
class UIPenguinLoby;
class UIPenguinResult;
class UIPenguinStoneSkipping;

/// Switches between the penguin game's panels, and picks the fish that a flight has earned.
class PenguinUIController : public Component {
public:
    enum class UISwitch { None = 0, Loby = 1, FlyingView = 2, StoneSkipping = 4, Result = 8 };

    static inline Handle<PenguinUIController> Instance;

    void ChangeUIMode(eUIMode mode);
    /// Shows or hides the lobby, which gives way to a result that is still to be collected.
    void SetActive(bool value);
    /// Hides every panel but that one, which is shown only if `isInstant`.
    void ChangeUI(UISwitch flag, bool isInstant);
    void CreateStarEffect(Vec2 screenPosition);
    /// Shows the result even without a fish, since collecting it is the only way back to the start.
    void InitRewardUI(float flightDistcne);

    /// Holds the panels; active only in the penguin's interface mode.
    Handle<Node> Root;
    Handle<UIPenguinLoby> penguinLoby;
    Handle<UIPenguinResult> penguinResult;
    Handle<UIPenguinStoneSkipping> stoneSkippingUI;
    Handle<StarEffect> starEffect;

    void OnAwake() override { Instance = this; }
};
