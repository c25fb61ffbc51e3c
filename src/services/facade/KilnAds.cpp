/*
 * Shows rewarded videos and pays for them through one pending reward. `CheckServiceGroup` must run
 * first, as it registers the listener and starts the network. `ShowRewardAd` then stores the
 * reward, and the listener's finish or error event clears it.
 */
#include "services/facade/KilnAds.h"

#include "engine/core/Log.h"
#include "flow/game/ZQGameManager.h"
#include "platform/Platform.h"
#include "services/ServiceSettings.h"
#include "services/server/NetworkManager.h"

namespace {

AdNetwork& Network() {
    return Platform::Current().GetAdNetwork();
}

// The range is checked first because callers use the unit as an index into `AdUnitIDs`; `Max`
// itself is refused.
bool CanAskFor(AdUnitType unit) {
    return ToInt(unit) >= 0 && unit < AdUnitType::Max && NetworkManager::InternetReachable() &&
           Network().IsInitialized();
}

} // namespace

// The order must follow `AdUnitType`, since the enum value is the index: `RechargeSkill` is 0 and
// `ShopFreeRedBox` is 6.
const std::array<std::string, ToInt(AdUnitType::Max)> KilnAds::AdUnitIDs = {
    "RechargeSkill",     "OfflineBoost",    "ShopFreeGreen",  "ShopFreeGem",
    "ShopFreeRandomBox", "ShopFreeHoldTap", "ShopFreeRedBox",
};

void KilnAds::CheckServiceGroup(ServiceGroupString group) {
    const bool testMode = group != ServiceGroupString::Review && group != ServiceGroupString::Release;
    listening = true;
    // The listener is set before the network starts, so that no early event is missed.
    Network().SetListener(this);
    Network().Initialize(ServiceSettings::Current.AdsGameID, testMode);
    Log::Info("KilnAds.CheckServiceGroup.({})", group);
}

void KilnAds::OnDestroy() {
    // An instance that never registered must not remove a listener set by another.
    if (listening) Network().SetListener(nullptr);
}

AdStatus KilnAds::LoadRewardAd(AdUnitType unit) const {
    return CanAskFor(unit) && Network().IsReady(AdUnitIDs[ToInt(unit)]) ? AdStatus::Loaded : AdStatus::None;
}

bool KilnAds::ShowRewardAd(AdUnitType unit, std::function<void()> reward) {
    // Refusing while a video is showing keeps its pending reward from being overwritten.
    if (!CanAskFor(unit) || Network().IsShowing()) return false;
    // Stored before `Show`, so that even an immediate event finds it.
    CallbackEarendReward = std::move(reward);
    Network().Show(AdUnitIDs[ToInt(unit)]);
    return true;
}

void KilnAds::OnKilnAdsReady(const std::string& placement) {
    Log::Info("OnKilnAdsReady.({})", placement);
}

void KilnAds::OnKilnAdsDidStart(const std::string& placement) {
    Log::Info("OnKilnAdsDidStart.({})", placement);
}

void KilnAds::OnKilnAdsDidFinish(const std::string& placement, AdResult result) {
    Log::Info("OnKilnAdsDidFinish.({}) Result({})", placement, result);
    // Emptying the member first means that a reward is paid at most once, and that a skipped video
    // leaves none behind.
    std::function<void()> reward = std::exchange(CallbackEarendReward, {});
    if (result == AdResult::Finished) StartRoutine(OnSafeCallReward(std::move(reward)));
}

void KilnAds::OnKilnAdsDidError(const std::string& message) {
    Log::Error("OnKilnAdsDidError.({})", message);
    CallbackEarendReward = {};
}

Routine KilnAds::OnSafeCallReward(std::function<void()> reward) {
    while (!ZQGameManager::Instance || ZQGameManager::Instance->AppPause) co_await NextFrame();
    if (reward) reward();
}
