/*
 * Offers a reward that can be taken as it is or multiplied for watching a video. Show stores the
 * amount and both callbacks and draws the first offer, with the OK and boost buttons.
 * OnVideoWatched multiplies the stored amount and draws the second, where only the confirm button
 * is left. Both ways end in TakeReward, which pays, deactivates the node and reports the close.
 */
#include "ui/main/popups/OfflineRewardPopup.h"

#include "data/text/ExtensionMethods.h"
#include "data/text/LocalLanguageManager.h"
#include "data/text/TextColor.h"
#include "economy/goals/EventCollecter.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenPlayer.h"
#include "services/facade/APIManager.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

constexpr auto Text = LocalLanguageManager::GetLocalString;

// False without an APIManager, which is why OnClickBoost can use the instance once this has
// passed.
bool IsVideoReady() {
    return APIManager::Instance && APIManager::Instance->LoadRewardAd(AdUnitType::OfflineBoost) == AdStatus::Loaded;
}

} // namespace

void OfflineRewardPopup::OnAwake() {
    if (!ButtonTween) ButtonTween = Owner().Get<TweenPlayer>();
}

void OfflineRewardPopup::Show(Enum_UserPropertyType rewardType, double rewardValue,
                              std::function<void(double)> rewardCallback, std::function<void()> closeCallback) {
    // Going on would overwrite the amount and callbacks of a reward that hasn't been taken yet.
    if (Owner().IsActive()) return;
    RewardType = rewardType;
    RewardValue = rewardValue;
    RewardCallback = std::move(rewardCallback);
    CloseCallBack = std::move(closeCallback);

    PopupTitle->SetText(Text("offline_popup_title"));
    OKLabel->SetText(Text("offline_popup_btn_get"));
    BoostLabel->SetText(Format(Text("offline_popup_btn_boost"), RewardMultiplier));
    BoostDesc->SetText(Text("offline_popup_btn_boost_desc"));
    ConfirmLabel->SetText(Text("offline_popup_btn_comfirm"));
    ShowOffer(false);
}

void OfflineRewardPopup::ShowOffer(bool isBoosted) {
    const std::string amount = ExtensionMethods::ToCurrencyString(RewardValue);
    Description->SetText(Format(Text(isBoosted ? "offline_popup_boost_desc" : "offline_popup_desc"), amount));
    RewardLabel->SetText(
        Format("{0}{1} {2}", TextColor::Get(RewardType), ExtensionMethods::GetResTypeLocalName(RewardType), amount));
    OKButton->Owner().SetActive(!isBoosted);
    BoostButton->Owner().SetActive(!isBoosted);
    ConfirmButton->Owner().SetActive(isBoosted);
}

void OfflineRewardPopup::OnFixedStep() {
    BoostButtonBG->Alpha = IsVideoReady() ? 1 : 0.5f;
}

void OfflineRewardPopup::OnClickOK() {
    TakeReward(*OKButton);
}

void OfflineRewardPopup::OnClickConfirm() {
    TakeReward(*ConfirmButton);
}

void OfflineRewardPopup::OnClickBoost() {
    if (!IsVideoReady()) return;
    AnswerPress(*BoostButton);
    // The video outlasts this call, so the callback holds a handle and checks that the popup still
    // exists.
    APIManager::Instance->ShowRewardAds(AdUnitType::OfflineBoost, [popup = Handle<OfflineRewardPopup>(this)] {
        if (popup) popup->OnVideoWatched();
    });
}

void OfflineRewardPopup::OnVideoWatched() {
    // Multiplied before ShowOffer so that the text and the payment agree: with a multiplier of 2,
    // 500 is shown and paid as 1000.
    RewardValue *= RewardMultiplier;
    ShowOffer(true);
    EventCollecter::Enqueue(Enum_CollectionEvent::WatchVideo, 1);
}

void OfflineRewardPopup::AnswerPress(const Button& button) {
    ButtonTween->Target = button.Owner();
    ButtonTween->Play();
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
}

void OfflineRewardPopup::TakeReward(const Button& button) {
    AnswerPress(button);
    // The member is emptied before the callback runs, so a second press finds nothing left to pay.
    if (const auto pay = std::exchange(RewardCallback, nullptr)) pay(RewardValue);
    Owner().SetActive(false);
    // Comes after the node is inactive, so a callback that calls Show again isn't ignored, and its
    // new callbacks aren't wiped.
    if (const auto close = std::exchange(CloseCallBack, nullptr)) close();
}
