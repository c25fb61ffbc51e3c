/*
 * Teaches the shop twice, first with a plant and then with a friend. Both routines open a message,
 * hand over the controls and share WaitForUnit, which polls the open page and the units until one
 * of the wanted type exists. CreateState records how far that has come and silences WantedTouch
 * once it is Complete. The friend's routine goes on to a longer talk, a heart and a reward, and
 * cleans up through its own Skip where the plant's uses Close.
 */
#include "flow/tutorial/TutorialProductionStep.h"

#include "data/tables/CommonConfig.h"
#include "data/text/ExtensionMethods.h"
#include "engine/widgets/Sprite.h"
#include "flow/game/ZQGameManager.h"
#include "flow/tutorial/UI_TutorialAll.h"
#include "ui/main/UI_All.h"
#include "ui/main/menu/MainMenuUI.h"
#include "world/units/IGFriends.h"
#include "world/units/UnitCreator.h"

namespace {

/// The ant's word to tap a heart.
constexpr int HEART_ROW = 27;

/// The friend that the step brought holds a heart, unless it holds one already, while the ant speaks of one.
void OfferHeartToNewcomer() {
    const UnitManager& units = *UnitCreator::UnitManager;
    const std::vector<int> friends = units.GetKeyList(eUnitType::Friends);
    // The last key is taken as the newcomer. An empty list, or a unit that is no IGFriends, gives
    // a null pointer and no heart.
    auto* newcomer = friends.empty() ? nullptr : dynamic_cast<IGFriends*>(units.GetUnit(friends.back()));
    if (!newcomer || newcomer->IsResSBSettedUp()) return;
    const auto [resource, amount] = ZQGameManager::DrawHeart();
    newcomer->SetSB_Heart(resource, amount);
}

} // namespace

Routine TutorialProductionStep::WaitForUnit(eUnitType type, eUIMode page, int row) {
    for (;; co_await NextFrame()) {
        if (UI_All::Instance->NowMode == page) {
            UITutorialsAll->ActivateSkipButton(false);
            UITutorialsAll->SetMessageAllByConti(row);
            CreateState = eCreateState::ShopOpen;
        }
        // The skip button is away while the page is open and returns once the page has become the
        // previous mode.
        if (UI_All::Instance->PrevMode == page) UITutorialsAll->ActivateSkipButton(true);
        // An existing unit ends the wait on the first pass, even if the page was not opened.
        if (UnitCreator::UnitManager->AnyType(type)) break;
    }
    UI_All::Instance->SetCancelCommand();
    CreateState = eCreateState::Complete;
}

Routine TutorialPlantProductionStep::Step(Handle<UI_TutorialAll> UITutorial, Callback callback) {
    Open(UITutorial, 14);
    HandOver(eUIMode::TutorialPlantProduction);
    co_await Seconds(1);
    co_await WaitForUnit(eUnitType::Flower, eUIMode::ShopPlant, 16);
    SetUIMode(eUIMode::TutorialPlantProduction);
    // A page opened now would outlast the step.
    Menu().NeutralizeAllButtons();

    UITutorial->ActivateSkipButton(true);
    co_await Say(17, 1.5f);
    co_await Say(18, 2);
    co_await Close(eUIMode::TutorialPlantProduction);
    callback();
}

void TutorialPlantProductionStep::Skip() {
    OnSkip();
    Menu().SetNoticeIconScale(Menu().PlantsNoticeIcon, false);
    LeaveMode(eUIMode::TutorialPlantProduction);
}

std::optional<Vec2> TutorialPlantProductionStep::WantedTouch() const {
    if (CreateState == eCreateState::Complete) return {};
    return WayToBuy(*Menu().SubSystem_PlantButton, eUIMode::ShopPlant);
}

Routine TutorialFriendProductionStep::Step(Handle<UI_TutorialAll> UITutorial, Callback callback) {
    Open(UITutorial, 23);
    HandOver(eUIMode::TutorialFriendProduction);
    co_await Seconds(1);
    co_await WaitForUnit(eUnitType::Friends, eUIMode::ShopFriend, 24);
    Menu().SetNoticeIconScale(Menu().FriendsNoticeIcon, false);
    SetUIMode(eUIMode::TutorialFriendDescription);
    co_await Seconds(0.5f);

    // The stork has hidden the interface.
    UITutorial->ActivateAll(true);
    UITutorial->ActivateSkipButton(true);
    SetUIMode(eUIMode::TutorialFriendDescription);
    co_await Say(26, 3);
    co_await Say(26, 3);
    for (int row : {27, 28, 30}) {
        // The heart has to be there before the row that speaks of it is shown.
        if (row == HEART_ROW) OfferHeartToNewcomer();
        co_await Say(row, 2);
        co_await FadeOut();
    }
    co_await Say(31, 1);

    const auto reward = CommonConfig::GetValue<double>(TableEnum_CommonConfig::TutorialRewardValue);
    // Given before the message names the sum. The reward belongs to this routine; Skip by itself
    // grants none.
    ZQGameManager::Instance->TakeReward(Enum_RewardType::Red, reward, 0);
    UITutorial->SetMessageAllByConti(32, ExtensionMethods::ToCurrencyString(reward));
    co_await Seconds(2);
    co_await FadeOut();
    // Does the work of Close, whose fade has already run above, and also takes down the friends
    // badge and frees the menu's buttons. It comes before the callback, which switches this node
    // off.
    Skip();
    callback();
}

void TutorialFriendProductionStep::Skip() {
    OnSkip();
    Menu().SetNoticeIconScale(Menu().FriendsNoticeIcon, false);
    LeaveMode(eUIMode::TutorialFriendProduction);
}

std::optional<Vec2> TutorialFriendProductionStep::WantedTouch() const {
    if (CreateState == eCreateState::Complete) return {};
    return WayToBuy(*Menu().SubSystem_FriendButton, eUIMode::ShopFriend);
}
