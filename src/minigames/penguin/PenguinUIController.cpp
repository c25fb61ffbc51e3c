/*
 * Switches the penguin game's panels and turns a flight's distance into a reward. The distance
 * picks a fish from the reward table, the fish fills the result panel, and only then does that
 * panel replace the others.
 */
#include "minigames/penguin/PenguinUIController.h"

#include "data/tables/TableDataManager.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "minigames/penguin/StarEffect.h"
#include "minigames/penguin/UIPenguinLoby.h"
#include "minigames/penguin/UIPenguinResult.h"
#include "minigames/penguin/UIPenguinStoneSkipping.h"

namespace {

/// 0 beyond every range.
int FishIDFor(float distance) {
    // The first range that reaches the distance wins, so the rows have to be in ascending order.
    // With ranges of 10, 20 and 30, distances of 12 and 20 both take the second row.
    for (const auto& reward : TableDataManager::Rows<TableHeader_PenguinReward>()) {
        if (reward.Range >= distance) return reward.FishID;
    }
    return 0;
}

} // namespace

void PenguinUIController::ChangeUIMode(eUIMode mode) {
    Root->SetActive(mode == eUIMode::Penguin);
}

void PenguinUIController::SetActive(bool value) {
    // A request to show the lobby is refused while the result is up; a request to hide it always
    // works.
    penguinLoby->SetActive(value && !penguinResult->Owner().IsActive());
}

void PenguinUIController::ChangeUI(UISwitch flag, bool isInstant) {
    // `None` and `FlyingView` match no panel here, so either hides all three.
    penguinLoby->SetActive(flag == UISwitch::Loby && isInstant);
    stoneSkippingUI->SetActive(flag == UISwitch::StoneSkipping && isInstant);
    penguinResult->SetActive(flag == UISwitch::Result && isInstant);
}

void PenguinUIController::CreateStarEffect(Vec2 screenPosition) {
    starEffect->SetActive(true);
    starEffect->InitPosition(screenPosition);
}

void PenguinUIController::InitRewardUI(float flightDistcne) {
    const int fishID = FishIDFor(flightDistcne);
    if (const auto* fish = TableDataManager::GetValueOrNull<TableHeader_FishInfo>(fishID)) {
        // Fish 7 takes its name from the key "fish_name_7".
        const std::string& name = LocalLanguageManager::GetLocalString(Format("fish_name_{0}", fishID));
        penguinResult->Init(flightDistcne, fish->PreFabName, name);
    } else {
        Log::Error("Can`t find fishInfo : ID {}", fishID);
        penguinResult->Init(flightDistcne, {}, {});
    }
    ChangeUI(UISwitch::Result, true);
}
