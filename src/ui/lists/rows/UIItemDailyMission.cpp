/*
 * Shows a daily mission as under way, waiting for its claim, or taken, and handles the presses
 * that move it along. Each fixed step compares a snapshot of the record and the gem balance with
 * the one last drawn, and redraws on a difference. The click handlers check the record afresh,
 * change it, and redraw at once through `RefreshPreFab`, which also renews the snapshot.
 */
#include "ui/lists/rows/UIItemDailyMission.h"

#include <algorithm>
#include <cmath>

#include "data/tables/CommonConfig.h"
#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/LocalLanguageManager.h"
#include "economy/goals/DailyMissionManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenPlayer.h"
#include "flow/game/ZQGameManager.h"
#include "ui/lists/rows/RewardStyle.h"
#include "ui/main/menu/TrophyLocalizationGroup.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

const std::string& Text(std::string_view key) {
    return LocalLanguageManager::GetLocalString(key);
}

const TableHeader_DailyMission* FindMission(int id) {
    return TableDataManager::GetValueOrNull<TableHeader_DailyMission>(id);
}

} // namespace

// The gem balance belongs to the snapshot because the finish button's dimming and fill depend on
// it, so gems gained or spent elsewhere must cause a redraw too.
UIItemDailyMission::Standing::Standing(const UserDailyMissionInfo& record)
    : Progress(record.processValue), IsTaken(record.IsTakeReward), Gems(ZQGameManager::Instance->Diamond()) {}

void UIItemDailyMission::OnAwake() {
    PrepareButton(*rewardBtnWidget, &TrophyLocalizationGroup::OnCheckMissionNotice);
    PrepareButton(*completeBtnWidget, &TrophyLocalizationGroup::OnCheckMissionNotice);
    rewardTweenPlayer = rewardBtnWidget->Owner().Get<TweenPlayer>();
    completeTweenPlayer = completeBtnWidget->Owner().Get<TweenPlayer>();
}

void UIItemDailyMission::OnFixedStep() {
    const UserDailyMissionInfo* record = DailyMissionManager::GetUserInfoOrNull(ID);
    // An empty `drawn` is unequal to every snapshot, so a row not drawn yet is drawn as soon as it
    // has a record.
    if (record && drawn != Standing(*record)) RefreshPreFab(record);
}

void UIItemDailyMission::SetPreFab(const TableHeader_DailyMission* row) {
    ID = row->ID;
    Owner().Name = Format("Mission{0}", ID);
    TitleLocalizationKey = row->Title;
    DescriptionLocalizationKey = row->Description;
    leftImage->SetSpriteName(row->LeftImageName);
    if (RewardStyle::IsAmount(row->RewardType)) {
        rewardInfo->SetText(ExtensionMethods::ToCurrencyString(row->RewardValue));
        rewardBtnBG->SetSpriteName(RewardStyle::ButtonSprite(row->RewardType));
        rewardIcon->SetSpriteName(RewardStyle::PlusSprite(row->RewardType));
    }
    RefreshPreFab(DailyMissionManager::GetUserInfoOrNull(ID));
}

void UIItemDailyMission::RefreshPreFab(const IRefreshInfo* info) {
    const auto* record = dynamic_cast<const UserDailyMissionInfo*>(info);
    if (!record) return;
    // Stored before the table lookup: a mission without a table row would otherwise differ at
    // every fixed step and be redrawn each time.
    drawn.emplace(*record);
    titleName->SetText(Text(TitleLocalizationKey));
    const auto* row = FindMission(ID);
    if (!row) return;

    // Not capped: 12 of 10 gives 1.2, which counts as finished, while the label below shows 10 of
    // 10.
    const auto fill = static_cast<float>(record->processValue / row->TargetValue);
    const bool isTaken = record->IsTakeReward;
    const bool isUnderWay = !isTaken && fill < 1;
    description->SetText(Format(Text(DescriptionLocalizationKey), row->TargetValue));
    progressBar->SetValue(fill);
    progressLabel->SetText(
        Format(Text("daily_mission_progress"), fill >= 1 ? row->TargetValue : record->processValue, row->TargetValue));

    using enum TableEnum_CommonConfig;
    BG->SetSpriteName(CommonConfig::GetValue(isUnderWay ? DailyMissionGreenBG : DailyMissionWhiteBG));
    rewardBtnWidget->Owner().SetActive(!isTaken);
    SetActiveButton(!isUnderWay, *rewardBtnWidget);
    completeBtnWidget->Owner().SetActive(isUnderWay);
    CompleteObject->SetActive(isTaken);
    AchievedObject->SetActive(!isTaken && !isUnderWay);
    // The price matters only while the finish button is shown. A finished or taken mission has
    // that button hidden.
    if (isUnderWay) DrawCost(GetFinalCompleteCost(fill, row->CompleteCost));
}

void UIItemDailyMission::DrawCost(int cost) {
    const int gems = ZQGameManager::Instance->Diamond();
    SetActiveButton(gems >= cost, *completeBtnBG);
    // `GetFinalCompleteCost` returns at least 1, so the divisor is never zero. With 30 gems and a
    // cost of 40 the fill is 0.75.
    completeResourceFill->SetFillAmount(static_cast<float>(gems) / cost);
    completeCost->SetText(std::to_string(cost));
    completeNowInfo->SetText(Text("dm_complete_now"));
}

int UIItemDailyMission::GetFinalCompleteCost(float progress, double fullCost) {
    // The full cost loses its fraction first, then the remaining share is rounded up. At progress
    // 0.75 a full cost of 50.9 counts as 50, leaves 12.5 and costs 13. Progress of 1 or more would
    // give zero or less, which the lower bound lifts to 1.
    return std::max(1, Truncate(std::ceil((1 - progress) * Truncate(fullCost))));
}

void UIItemDailyMission::OnClickRewardButton() {
    UserDailyMissionInfo* record = DailyMissionManager::GetUserInfoOrNull(ID);
    const auto* row = FindMission(ID);
    // The reward button is also shown, dimmed, while the mission is under way, so an early press
    // has to be turned away here.
    if (!record || record->IsTakeReward || !row || record->processValue < row->TargetValue) return;
    if (!ZQGameManager::Instance->TakeReward(row->RewardType, row->RewardValue, 0)) return;

    ZQKilnSoundPlayer::Instance->PlayCompleteBtnClick();
    rewardTweenPlayer->Play();
    // Marked only once the reward was paid, so a refused one can be claimed later.
    record->IsTakeReward = true;
    record->IsNotify = false;
    RefreshPreFab(record);
}

void UIItemDailyMission::OnClickCompleteNowButton() {
    UserDailyMissionInfo* record = DailyMissionManager::GetUserInfoOrNull(ID);
    const auto* row = FindMission(ID);
    if (!record || record->IsTakeReward || !row || record->processValue >= row->TargetValue) return;
    // Priced from the bar that the last draw filled, with the same formula as the cost on the
    // button.
    const int cost = GetFinalCompleteCost(progressBar->Value(), row->CompleteCost);
    if (ZQGameManager::Instance->Diamond() < cost) return;

    ZQKilnSoundPlayer::Instance->PlayCompleteBtnClick();
    completeTweenPlayer->Play();
    ZQGameManager::Instance->AddGem(-cost);
    // Raising progress to the target makes the redraw swap the finish button for a lit reward
    // button. The gems are spent before that redraw, so its snapshot is taken after the purchase.
    record->processValue = row->TargetValue;
    record->IsNotify = true;
    RefreshPreFab(record);
}
