#pragma once

#include <array>

#include "engine/scene/Component.h"

class Penguin;

/// Lives only as long as the main scene: levels are free, so they are not saved.
struct PenguinInfo {
    int Level = 1;
};

/// The penguin launch: turns the power bar and the penguin's level into a shot, and dresses the stage.
class PenguinGameManager : public Component {
public:
    static inline Handle<PenguinGameManager> Instance;

    int Level() const { return penguinInfo.Level; }
    /// Swaps the penguin's scenery for the screens that stand in for it, or back.
    void SetActiveFoldingScreen(bool isActive);
    /// `power` runs from 0 to 1. False for a shot that would go nowhere, and until the penguin is back at its start.
    bool Fire(float power);
    void LevelUp();
    void GoToStartPosition();

    std::array<Handle<Node>, 4> foldingScreens;
    std::array<Handle<Node>, 1> Environment_Penguin;
    Handle<Penguin> penguin;

    void OnAwake() override { Instance = this; }

private:
    PenguinInfo penguinInfo;
};
