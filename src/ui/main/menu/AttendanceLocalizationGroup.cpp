/*
 * Fills in the attendance modal whenever it is enabled: first the fixed texts, then the reward of
 * the next day to claim and the frame around that day's cell. If the table has no row for the day,
 * the reward and the frame stay as they were.
 */
#include "ui/main/menu/AttendanceLocalizationGroup.h"

#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/lists/rows/RewardStyle.h"
#include "ui/lists/rows/UICellAttendance.h"
#include "ui/lists/rows/UIFixedCellOutline.h"

void AttendanceLocalizationGroup::LocalizeText() {
    attendanceTitle->SetText(LocalLanguageManager::GetLocalString("at_title"));
    attendanceSubTitle->SetText(LocalLanguageManager::GetLocalString("at_sub_title"));
    attendanceGetButtonTitle->SetText(LocalLanguageManager::GetLocalString("at_get"));
}

void AttendanceLocalizationGroup::OnEnable() {
    LocalizeText();
    ShowToday();
}

void AttendanceLocalizationGroup::ShowToday() {
    const auto* row =
        TableDataManager::GetValueOrNull<TableHeader_AttendanceInfo>(UIFixedCellOutline::NextDayToClaim());
    if (!row) return;
    // A TimeRed reward borrows the amount and colour style of Red; the hours caption below still
    // tests the row's own type.
    const auto kind = row->RewardType == Enum_RewardType::TimeRed ? Enum_RewardType::Red : row->RewardType;
    todayRewardIcon->SetSpriteName(row->IconSpriteName);
    todayRewardLabel->SetText(RewardStyle::IsAmount(kind) ? ExtensionMethods::ToCurrencyString(row->RewardValue) : "");
    todayRewardLabel->Tint = RewardStyle::FontColor(kind);
    hoursCaption->SetActive(row->RewardType == Enum_RewardType::TimeRed);

    // Without a cell for the day the frame is hidden, so it cannot stay around another day's cell.
    const UICellBase* cell = calendar->FindItem(row->ID);
    todayFrame->SetActive(cell);
    if (cell) todayFrame->SetPosition(cell->Owner().Position());
}
