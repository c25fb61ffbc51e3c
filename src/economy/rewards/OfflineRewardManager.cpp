/*
 * Turns an absence into an offer of red and passes it to the popup. Nothing is credited until the
 * popup calls back with the amount obtained, which Grant then pays out.
 */
#include "economy/rewards/OfflineRewardManager.h"

#include <algorithm>

#include "data/text/ExtensionMethods.h"
#include "economy/production/CoefficientManager.h"
#include "engine/core/Log.h"
#include "flow/game/ZQGameManager.h"
#include "ui/main/popups/UI_Popup.h"

namespace {

// Credits the obtained amount, which may differ from the offer; the offered one is only logged.
// The save follows only when the reward was taken.
void Grant(double offered, double obtained) {
    Log::Info("Offline ObtainReward : {} -> {}", ExtensionMethods::ToCurrencyString(offered),
              ExtensionMethods::ToCurrencyString(obtained));
    const Handle<ZQGameManager>& game = ZQGameManager::Instance;
    const Enum_RewardType type = ExtensionMethods::ConvertToRewardType(OfflineRewardManager::RewardType);
    if (game && game->TakeReward(type, obtained, 0)) game->FileSave(false);
}

} // namespace

void OfflineRewardManager::CheckOfflineReward(std::optional<TimeSpan> away) {
    const std::optional<double> reward = away ? RewardFor(*away) : std::nullopt;
    if (!reward) return;

    Log::Info("Offline RewardValue : {} (Min:{}, Tick:{})", ExtensionMethods::ToCurrencyString(*reward),
              away->TotalMinutes(), ExtensionMethods::ToCurrencyString(CoefficientManager::RedTick()));
    // The offer is stored nowhere, so without a popup it lapses.
    if (!UI_Popup::Instance) return;
    UI_Popup::Instance->ShowOfflineReward(RewardType, *reward,
                                          [offered = *reward](double obtained) { Grant(offered, obtained); });
}

// With 2 red a second, 30 minutes give 2 * 3600 * 30 / 60 = 3600, and 600 minutes are cut to 360
// and give 43200.
std::optional<double> OfflineRewardManager::RewardFor(TimeSpan away) {
    const double minutes = away.TotalMinutes();
    const double redTick = CoefficientManager::RedTick();
    if (minutes < MinMinuteReward || redTick == 0) return std::nullopt;
    const float paidMinutes = std::min(static_cast<float>(minutes), static_cast<float>(MaxMinuteReward));
    return redTick * TickValueMultiplierPerHour * paidMinutes / 60;
}
