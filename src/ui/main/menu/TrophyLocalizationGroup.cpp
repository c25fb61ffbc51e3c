/*
 * Fills the trophy modal and grants the daily missions' final reward. The reward's button, buff
 * time and progress are read afresh on each fixed step, so they need no notice when a mission is
 * claimed. OnClickMissionComplete adds the buff and sets IsTakeFinalReward, which the next
 * ShowFinalReward picks up. The tab badges are not polled: OnEnable and the public OnCheck methods
 * refresh them.
 */
#include "ui/main/menu/TrophyLocalizationGroup.h"

#include <utility>

#include "data/tables/CommonConfig.h"
#include "data/tables/TableDataManager.h"
#include "data/text/LocalLanguageManager.h"
#include "economy/buffs/BuffManager.h"
#include "economy/goals/AchievementManager.h"
#include "economy/goals/CollectionManager.h"
#include "economy/goals/DailyMissionManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TweenPlayer.h"
#include "services/facade/APIManager.h"
#include "ui/lists/rows/UIItemBase.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

const std::string& Text(std::string_view key) {
    return LocalLanguageManager::GetLocalString(key);
}

/// Null when the final reward is no buff or its row is missing.
const TableHeader_BuffInfo* FinalBuff() {
    using enum TableEnum_CommonConfig;
    // The type is checked first because the configured value serves as a buff's row key only for
    // that type.
    if (CommonConfig::GetValue<Enum_RewardType>(DailyMissionFinalRewardType) != Enum_RewardType::Buff) return nullptr;
    return TableDataManager::GetValueOrNull<TableHeader_BuffInfo>(
        CommonConfig::GetValue<int>(DailyMissionFinalRewardValue));
}

bool IsFinalRewardAvailable() {
    // With a maximum of 5 missions, a count of 4 is not enough, and once the reward is taken no
    // count is.
    return !DailyMissionManager::IsTakeFinalReward &&
           DailyMissionManager::CompleteCount() >= DailyMissionManager::MaxMissionCount();
}

} // namespace

void TrophyLocalizationGroup::OnAwake() {
    if (Button* button = completeBtn->Get<Button>()) button->TintTarget = nullptr;
    completeTweenPlayer = completeBtn->Get<TweenPlayer>();
}

void TrophyLocalizationGroup::OnEnable() {
    OnCheckAchievementNotice();
    OnCheckMissionNotice();
    OnCheckCollectionNotice();
}

void TrophyLocalizationGroup::OnFixedStep() {
    ShowFinalReward();
    ShowResetTime();
}

void TrophyLocalizationGroup::LocalizeText(const std::function<void(Label&)>& setTitle) {
    ShowRewardTitle();
    close->SetText(Text("msg_2"));
    missionCompleteDescription->SetText(Text("ac_m_des"));
    rewardDescription->SetText(Text("ac_rwd_des"));
    rewardSubDescription->SetText(Text("ac_rwd_des_sub"));
    // Forgets the second last drawn, so that the next ShowResetTime writes the countdown in the
    // new language even within that same second.
    shownResetSeconds.reset();
    setTitle(*title);
}

// The tabs

void TrophyLocalizationGroup::OnCheckAchievementNotice() {
    // The badges are optional: an unassigned one is skipped, here and in the two checks below.
    if (achievementNotice) achievementNotice->SetActive(AchievementManager::IsNotify());
}

void TrophyLocalizationGroup::OnCheckMissionNotice() {
    if (missionNotice) missionNotice->SetActive(DailyMissionManager::IsNotify());
}

void TrophyLocalizationGroup::OnCheckCollectionNotice() {
    if (collectionNotice) collectionNotice->SetActive(CollectionManager::IsNotify());
}

void TrophyLocalizationGroup::ShowTab(std::string_view titleKey) {
    title->SetText(Text(titleKey));
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
}

void TrophyLocalizationGroup::OnClickDailyMission() {
    ShowTab("ac_2");
    // Draws the countdown now instead of at the next fixed step.
    ShowResetTime();
}

void TrophyLocalizationGroup::ShowResetTime() {
    if (!DailyMissionResetTime->IsLive()) return;
    const TimeSpan left = DailyMissionManager::RemainingTime();
    const int seconds = Truncate(left.TotalSeconds());
    // Builds the text only when the whole second changes: 59.8 and 59.2 both truncate to 59, so
    // the second call returns here. An empty optional equals no number, so the first call after a
    // reset gets through.
    if (std::exchange(shownResetSeconds, seconds) == seconds) return;
    DailyMissionResetTime->SetText(
        Format(Text("daily_mission_reset_time"), left.Hours(), left.Minutes(), left.Seconds()));
}

// The final reward

void TrophyLocalizationGroup::ShowRewardTitle() {
    // Without a known buff the title keeps the text it has.
    if (const auto* buff = FinalBuff())
        missionCompleteTitle->SetText(Format("{0} x{1}", Text("ac_m_tit"), buff->Value));
}

void TrophyLocalizationGroup::ShowFinalReward() {
    const auto* buff = FinalBuff();
    // An unknown buff counts as not running. A running one shows its time even if the final reward
    // has not been taken.
    const double secondsLeft = buff ? BuffManager::GetBuffTime(buff->ID) : 0;
    const bool isRunning = secondsLeft > 0;
    // Taken with 90 seconds left, the reward still shows its button, dimmed, with the time 01:30.
    // Only when the time is up does completeObject replace the button.
    const bool isUsedUp = DailyMissionManager::IsTakeFinalReward && !isRunning;
    completeObject->SetActive(isUsedUp);
    completeBtn->SetActive(!isUsedUp);
    if (!isUsedUp) {
        rewardSubDescription->Owner().SetActive(!isRunning);
        rewardBuffTime->Owner().SetActive(isRunning);
        completeBtnBG->Alpha = IsFinalRewardAvailable() ? 1 : UIItemBase::INACTIVE_ALPHA;
    }

    // Both texts are too short to allocate.
    const int seconds = Truncate(secondsLeft);
    // 125.9 seconds read 02:05. Minutes are not carried into hours, so 6000 seconds read 100:00.
    if (isRunning) rewardBuffTime->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    missionProgress->SetText(
        fmt::format("{}/{}", DailyMissionManager::CompleteCount(), DailyMissionManager::MaxMissionCount()));
}

void TrophyLocalizationGroup::OnClickMissionComplete() {
    if (!IsFinalRewardAvailable()) return;
    const auto* buff = FinalBuff();
    if (!buff) return Log::Error("The daily missions' final reward is no known buff.");
    // All the checks come before the first change, so a refusal here leaves the reward to be
    // claimed later.
    if (!APIManager::Instance->IsValidServerTime()) {
        if (UI_Popup::Instance) UI_Popup::Instance->ShowRequireInternet();
        return;
    }

    ZQKilnSoundPlayer::Instance->PlayCompleteBtnClick();
    completeTweenPlayer->Play();
    BuffManager::AddBuff(buff, buff->ActiveTime, false);
    // Bars a second claim, since IsFinalRewardAvailable is false from here on.
    DailyMissionManager::IsTakeFinalReward = true;
    // Dims the button at once; the next ShowFinalReward arrives at the same alpha while the buff
    // runs.
    completeBtnBG->Alpha = UIItemBase::INACTIVE_ALPHA;
}
