/*
 * Shows a play-log entry and reports when its time is over. `SetPreFab` copies the entry's fields
 * and draws them, and can rebind a row already in use. `UpdateItem` checks the end time and passes
 * the row to `deleteCallback`; the row never destroys itself.
 */
#include "ui/lists/rows/UIItemHistory.h"

#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

void UIItemHistory::SetPreFab(const GameLogHistoryInfo& info) {
    ID = info.ID;
    SelectType = info.SelectType;
    TitleLocalizationKey = info.TitleKey;
    EndTime = {info.EndTick};
    AcquiredValue = info.AcquiredValue;
    if (!info.SpriteName.empty()) leftImage->SetSpriteName(info.SpriteName);
    RefreshPreFab();
}

void UIItemHistory::RefreshPreFab(const IRefreshInfo*) {
    if (SelectType == GameLogHistoryInfo::HistoryType::Text) {
        // A finished text is no missing key.
        const bool isKey = TableDataManager::GetValueOrNull<TableHeader_LanguagePack>(TitleLocalizationKey);
        // A title that is no language key serves as the pattern itself, so it can also have a
        // place for the amount.
        const auto& pattern = isKey ? LocalLanguageManager::GetLocalString(TitleLocalizationKey) : TitleLocalizationKey;
        titleName->SetText(Format(pattern, ExtensionMethods::ToCurrencyString(AcquiredValue)));
    }
    LastUpdateLocal = Time::LocalNow();
    LastUpdateUtc = Time::UtcNow();
}

void UIItemHistory::UpdateItem() {
    // Fires at every update until the row is gone, so the receiver must bear repeats.
    if (IsLive() && EndTime <= Time::LocalNow() && deleteCallback) deleteCallback(this);
}
