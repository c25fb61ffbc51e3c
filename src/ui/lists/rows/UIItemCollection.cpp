/*
 * Binds a row to a collection, draws it as open or locked, and pays its reward. Binding sets the
 * fixed parts first and then draws from the user's record. A claim pays, marks the record and
 * locks the row. `IsLock` carries the outcome of the last draw to the click handler and to the
 * list's comparer.
 */
#include "ui/lists/rows/UIItemCollection.h"

#include "data/tables/CommonConfig.h"
#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/LocalLanguageManager.h"
#include "economy/goals/CollectionManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenPlayer.h"
#include "flow/game/ZQGameManager.h"
#include "ui/lists/rows/RewardStyle.h"
#include "ui/main/menu/TrophyLocalizationGroup.h"
#include "world/sound/ZQKilnSoundPlayer.h"

void UIItemCollection::OnAwake() {
    PrepareButton(*rewardBtnWidget, &TrophyLocalizationGroup::OnCheckCollectionNotice);
    rewardTweenPlayer = rewardBtnWidget->Owner().Get<TweenPlayer>();
}

void UIItemCollection::SetPreFab(const TableHeader_CollectionInfo* row) {
    ID = row->ID;
    Owner().Name = Format("Collection{0}", ID);
    TitleLocalizationKey = Format("col_t_{0}", ID);
    DescriptionLocalizationKey = Format("col_d_{0}", ID);
    SetActiveButton(false, *rewardBtnWidget);
    // Other reward types keep the sprites and the text that the template came with.
    if (RewardStyle::IsAmount(row->RewardType)) {
        rewardBtnSprite->SetSpriteName(RewardStyle::ButtonSprite(row->RewardType));
        rewardIcon->SetSpriteName(RewardStyle::PlusSprite(row->RewardType));
        rewardInfo->SetText(ExtensionMethods::ToCurrencyString(row->RewardValue));
    }
    RefreshPreFab(CollectionManager::GetUserInfoOrNull(ID));
}

void UIItemCollection::RefreshPreFab(const IRefreshInfo* info) {
    const auto* record = dynamic_cast<const UserCollectionInfo*>(info);
    const bool isOpen = record && !record->IsTakeReward;
    // Tests `isOpen` first, so a missing or already paid record is never under way: it gets the
    // white background and goes through `Lock`. An open, complete collection is white too, but its
    // button is lit.
    const bool isUnderWay = isOpen && !CollectionManager::CheckComplete(ID);
    if (isOpen) {
        IsLock = false;
        SetActiveButton(!isUnderWay, *rewardBtnWidget);
    } else {
        Lock();
    }
    using enum TableEnum_CommonConfig;
    BG->SetSpriteName(CommonConfig::GetValue(isUnderWay ? CollectionGreenBG : CollectionWhiteBG));
    titleName->SetText(LocalLanguageManager::GetLocalString(TitleLocalizationKey));
    description->SetText(LocalLanguageManager::GetLocalString(DescriptionLocalizationKey));
}

void UIItemCollection::Lock() {
    IsLock = true;
    completeObject->SetActive(true);
    rewardBtnWidget->Owner().SetActive(false);
}

void UIItemCollection::OnClickRightButton() {
    // Completion is tested again because the button takes presses while dimmed.
    if (IsLock || !CollectionManager::CheckComplete(ID)) return;
    const auto* row = TableDataManager::GetValueOrNull<TableHeader_CollectionInfo>(ID);
    // Payment comes before the record is marked, so a refused reward leaves both record and row
    // open for another press.
    if (!row || !ZQGameManager::Instance->TakeReward(row->RewardType, row->RewardValue, 0)) return;

    ZQKilnSoundPlayer::Instance->PlayCompleteBtnClick();
    rewardTweenPlayer->Play();
    CollectionManager::UpdateCompleteInfo(ID);
    Lock();
}
