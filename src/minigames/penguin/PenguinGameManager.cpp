/*
 * Works out how far a shot goes from power and level, hands it to the penguin if that is ready,
 * and swaps the stage's scenery for its screens.
 */
#include "minigames/penguin/PenguinGameManager.h"

#include "data/tables/CommonConfig.h"
#include "engine/scene/Node.h"
#include "minigames/penguin/Penguin.h"
#include "world/sound/ZQKilnSoundPlayer.h"

void PenguinGameManager::SetActiveFoldingScreen(bool isActive) {
    for (Node* screen : foldingScreens) {
        if (screen) screen->SetActive(isActive);
    }
    for (Node* scenery : Environment_Penguin) {
        if (scenery) scenery->SetActive(!isActive);
    }
}

bool PenguinGameManager::Fire(float power) {
    // The two states overlap for the second after landing, so no gap lets a shot through before
    // the reset.
    if (power <= 0 || penguin->IsFlying() || penguin->IsAfloat()) return false;

    const float base = CommonConfig::GetValue<float>(TableEnum_CommonConfig::BaseDistance);
    const float perLevel = CommonConfig::GetValue<float>(TableEnum_CommonConfig::LevelDistance);
    // Level 1 gets the base alone. With a base of 20 and 5 per level, level 3 at half power gives
    // 15.
    const float distance = (base + perLevel * static_cast<float>(Level() - 1)) * power;
    if (distance <= 0) return false;

    penguin->Fire(distance, power);
    return true;
}

void PenguinGameManager::LevelUp() {
    ++penguinInfo.Level;
    ZQKilnSoundPlayer::Instance->PlayLevelup();
}

void PenguinGameManager::GoToStartPosition() {
    penguin->ResetPosition();
}
