/*
 * Fills in the result panel and settles the flight when the player leaves it. Init must run before
 * OnClickChangeUI, because it stores the distance that the payment is worked out from.
 */
#include "minigames/penguin/UIPenguinResult.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/ZQGameManager.h"
#include "minigames/penguin/PenguinGameManager.h"
#include "minigames/penguin/PenguinUIController.h"

void UIPenguinResult::SetActive(bool value) {
    Owner().SetActive(value);
}

void UIPenguinResult::Init(float flown, std::string_view spriteName, std::string_view name) {
    flightDistcne = flown;
    distance->SetText(Format("{0:F2} m", flown));
    rewardName->SetText(name);
    rewardIcon->Owner().Name = spriteName;
    rewardIcon->SetSpriteName(spriteName);
}

void UIPenguinResult::OnClickChangeUI() {
    // The lobby stays hidden until the camera is back.
    PenguinUIController::Instance->ChangeUI(PenguinUIController::UISwitch::Loby, false);
    PenguinGameManager::Instance->GoToStartPosition();
    // Whole metres alone are paid: a flight of 12.7 m shows as 12.70 but gives 12 * 100 = 1200
    // starlight.
    ZQGameManager::Instance->IncreaseLife(Enum_ResourceType::Starlight, Truncate(flightDistcne) * STARLIGHT_PER_METRE);
    ZQCameraManager::Instance->MoveTo_Pos_Penguin();
}
