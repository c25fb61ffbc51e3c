/*
 * Shows amounts of the wallet and chooses which of them belong to a mode. `ChangeUIMode` clears
 * the marks, lets `ChooseKinds` set those of the new mode, then switches the entries on or off and
 * lays the grid out again. An entry polls its own amount and pulses on a change.
 */
#include "ui/main/status/ZQUI_TopStatus.h"

#include "data/text/ExtensionMethods.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TweenPlayer.h"
#include "flow/game/ZQGameManager.h"
#include "flow/tutorial/Tutorial.h"
#include "world/environment/EnvironmentManager.h"

using enum Enum_UserPropertyType;

void UI_UserResource::OnFixedStep() {
    const double amount = ZQGameManager::Instance->GetUserPropertyNumber(UIUserPropertyType);
    // `StoreNumber` starts at 0, so the first nonzero amount read counts as a change and pulses
    // too.
    if (std::exchange(StoreNumber, amount) == amount) return;
    ChangedSpriteTweener->Play();
    ShowNumber();
}

void UI_UserResource::ShowNumber() const {
    Label->SetText(ExtensionMethods::ToCurrencyString(StoreNumber));
}

void ZQUI_TopStatus::OnAwake() {
    Grid = Owner().Get<::Grid>();
}

void ZQUI_TopStatus::ChangeUIMode(eUIMode mode) {
    // `Activate` only adds marks, so those of the last mode must go first.
    activeType = {};
    ChooseKinds(mode);
    for (const auto& entry : UserResource) {
        if (entry) entry->Owner().SetActive(activeType[ToInt(entry->UIUserPropertyType)]);
    }
    Grid->Reposition();
    // Stored last, because `ChooseKinds` reads the mode being left from `NowMode`.
    NowMode = mode;
}

void ZQUI_TopStatus::ChooseKinds(eUIMode mode) {
    const bool isFromTutorial = NowMode >= eUIMode::TutorialRed;
    switch (mode) {
        case eUIMode::Clicker:
            ActivateMainResourceByDayTime();
            Activate({Yellow, Green});
            break;
        case eUIMode::Skyvine:
            ActivateMainResourceByDayTime();
            // Coming from a tutorial mode by day leaves red alone.
            if (!isFromTutorial) Activate({Green, Gem});
            break;
        case eUIMode::Achievement: Activate({Green, Gem}); break;
        case eUIMode::Shop: Activate({Red, Green, Starlight, Gem}); break;
        case eUIMode::ShopPlant:
        case eUIMode::ShopFriend:
            Activate({Red});
            if (!isFromTutorial) Activate({Yellow});
            // Coming from a tutorial mode, the shop shows red alone while the tutorial is live,
            // and red with starlight once it is not. From other modes it shows yellow as well.
            if (!isFromTutorial || !Tutorial::Instance || !Tutorial::Instance->IsLive()) Activate({Starlight});
            break;
        case eUIMode::Desert: Activate({Yellow}); break;
        case eUIMode::Well: Activate({Blue}); break;
        case eUIMode::Glacier:
        case eUIMode::Penguin: Activate({Starlight}); break;
        default:
            // Tutorial modes show red; a mode without a rule here empties the bar.
            if (mode >= eUIMode::TutorialRed && mode < eUIMode::Max) Activate({Red});
    }
}

void ZQUI_TopStatus::ActivateMainResourceByDayTime() {
    // Without an environment it counts as day.
    const bool isNight = EnvironmentManager::Instance && !EnvironmentManager::Instance->IsDayTime();
    Activate({isNight ? Starlight : Red});
}

void ZQUI_TopStatus::Activate(std::initializer_list<Enum_UserPropertyType> kinds) {
    for (const auto kind : kinds) activeType[ToInt(kind)] = true;
}
