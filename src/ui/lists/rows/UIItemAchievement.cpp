/*
 * Draws one achievement as a row and pays its reward on a click. SetPreFab ties the row to an ID,
 * and from then on the user's record drives it: OnFixedStep notices a changed step or progress and
 * calls RefreshPreFab, which picks the step to show and leaves the drawing to DrawStep.
 * OnClickButton checks the record again, takes the reward, moves the record to its next step and
 * redraws at once.
 */
#include "ui/lists/rows/UIItemAchievement.h"

#include <algorithm>

#include "data/tables/CommonConfig.h"
#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/LocalLanguageManager.h"
#include "economy/goals/AchievementManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenPlayer.h"
#include "flow/game/ZQGameManager.h"
#include "services/facade/APIManager.h"
#include "ui/lists/rows/RewardStyle.h"
#include "ui/main/menu/TrophyLocalizationGroup.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

const std::string& Text(std::string_view key) {
    return LocalLanguageManager::GetLocalString(key);
}

std::string CountText(Enum_CollectionEvent event, double count) {
    if (event == Enum_CollectionEvent::SavePoint) return ExtensionMethods::ToCurrencyString(count);
    // The fraction is cut off, not rounded, so 9.9 of 10 reads "9" and does not look complete.
    return std::to_string(Truncate<int64_t>(count));
}

} // namespace

void UIItemAchievement::OnAwake() {
    PrepareButton(*rewardBtnWidget, &TrophyLocalizationGroup::OnCheckAchievementNotice);
}

void UIItemAchievement::OnFixedStep() {
    const UserAchievementInfo* record = AchievementManager::GetUserInfoOrNull(ID);
    // Redrawing is limited to real changes, as this runs on each fixed step. The pair is compared
    // with what RefreshPreFab last drew.
    if (record && drawn != std::pair<int, double>(record->step, record->processValue)) RefreshPreFab(record);
}

void UIItemAchievement::SetPreFab(const TableHeader_AchievementInfo* row) {
    ID = row->ID;
    Owner().Name = Format("Achievement{0}", ID);
    // The keys must be stored before the refresh below, as DrawStep reads them from here.
    TitleLocalizationKey = row->Title;
    DescriptionLocalizationKey = row->Description;
    leftImage->SetSpriteName(row->LeftImageName);
    // Hidden up front, because the refresh returns early when there is no record yet and would
    // leave it as it was.
    AchievedObject->SetActive(false);
    RefreshPreFab(AchievementManager::GetUserInfoOrNull(ID));
}

void UIItemAchievement::RefreshPreFab(const IRefreshInfo* info) {
    const auto* record = dynamic_cast<const UserAchievementInfo*>(info);
    const auto* row = record ? TableDataManager::GetValueOrNull<TableHeader_AchievementInfo>(record->ID) : nullptr;
    if (!row) return;
    drawn = {record->step, record->processValue};
    // A step beyond the table's last means that all are claimed. With steps 1 to 3 and the record
    // at 4, step 3 is drawn as done, since 4 has no target to show.
    const bool isDone = !TableDataManager::GetAchievementDataOrNull(row->ID, record->step);
    DrawStep(*row, isDone ? record->step - 1 : record->step, record->processValue, isDone);
}

void UIItemAchievement::DrawStep(const TableHeader_AchievementInfo& row, int number, double progress, bool isDone) {
    const auto* step = TableDataManager::GetAchievementDataOrNull(row.ID, number);
    if (!step) return;
    const std::string target = CountText(row.CollectionEvent, step->TargetValue);
    titleName->SetText(Format("{0} {1}", Text(TitleLocalizationKey), AchievementManager::GetStepLatinString(number)));
    description->SetText(Format(Text(DescriptionLocalizationKey), target));
    // A finished achievement has its button hidden below, so its reward need not be drawn.
    if (!isDone) DrawReward(*step);

    // Capped at full: 30 of 120 gives 0.25, and 150 of 120 gives 1.
    const float fill = isDone ? 1 : std::min(1.0f, static_cast<float>(progress / step->TargetValue));
    const bool isReached = fill >= 1;
    progressBar->SetValue(fill);
    // Once the target is reached it stands on both sides, so an overshoot of 150 reads as 120 of
    // 120.
    progressLabel->SetText(
        Format(Text("achievement_progress"), isReached ? target : CountText(row.CollectionEvent, progress), target));

    using enum TableEnum_CommonConfig;
    BG->SetSpriteName(CommonConfig::GetValue(isReached ? AchievementWhiteBG : AchievementGreenBG));
    rewardBtnWidget->Owner().SetActive(!isDone);
    SetActiveButton(isReached, *rewardBtnWidget);
    CompleteObject->SetActive(isDone);
    AchievedObject->SetActive(isReached && !isDone);
}

void UIItemAchievement::DrawReward(const TableHeader_AchievementData& step) {
    if (step.RewardType == Enum_RewardType::Production) {
        // For this type the value is the ID of a buff, not an amount; the buff holds the share to
        // show, and 0.05 there becomes 5.
        const int buffID = Truncate(step.RewardValue);
        const auto* buff = TableDataManager::GetValueOrNull<TableHeader_BuffInfo>(buffID);
        if (!buff) return Log::Error("Can`t find buffInfo : {}", buffID);
        rewardInfo->SetText(Format(Text("ac_production"), buff->Value * 100));
    } else if (RewardStyle::IsAmount(step.RewardType)) {
        rewardInfo->SetText(ExtensionMethods::ToCurrencyString(step.RewardValue));
    } else {
        // Leaving here, as with a missing buff above, skips the sprites too, so the button keeps
        // its previous look.
        return Log::Error("Invalid type used..");
    }
    rewardBtnBG->SetSpriteName(RewardStyle::ButtonSprite(step.RewardType));
    rewardIcon->SetSpriteName(RewardStyle::PlusSprite(step.RewardType));
}

void UIItemAchievement::OnClickButton() {
    UserAchievementInfo* record = AchievementManager::GetUserInfoOrNull(ID);
    if (!record || !TableDataManager::GetValueOrNull<TableHeader_AchievementInfo>(ID)) return;
    const auto* step = TableDataManager::GetAchievementDataOrNull(ID, record->step);
    // Judged by the record, not by what the row shows. A finished achievement has no step data and
    // ends here as well.
    if (!step || record->processValue < step->TargetValue) return;
    // A buff is given only while the server time is valid. The step stays unclaimed, so the button
    // can be clicked again later.
    if (step->RewardType == Enum_RewardType::Buff && !APIManager::Instance->IsValidServerTime()) {
        return UI_Popup::Instance->ShowRequireInternet();
    }
    // The step moves on only after the reward has been taken; a refusal leaves record and row as
    // they are.
    if (!ZQGameManager::Instance->TakeReward(step->RewardType, step->RewardValue, 0)) return;

    playTween->Play();
    ZQKilnSoundPlayer::Instance->PlayCompleteBtnClick();
    // The progress is not reset, so the count so far also goes toward the next step's target.
    ++record->step;
    record->IsNotify = false;
    RefreshPreFab(record);
}
