/*
 * Fills one calendar cell from its table row: name, number, icon, background and reward text.
 * SetPreFab does the whole drawing once, and RefreshPreFeb afterwards swaps only the number and
 * the check mark, leaving background and tint as they were.
 */
#include "ui/lists/rows/UICellAttendance.h"

#include "data/tables/CommonConfig.h"
#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "economy/goals/DailyMissionManager.h"
#include "economy/rewards/RewardAmount.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/lists/rows/RewardStyle.h"

namespace {

/// A friend has no amount beneath it, so it stands in the middle of the cell.
constexpr float FRIEND_ICON_HEIGHT = -0.3f;

} // namespace

void UICellAttendance::SetPreFab(const TableHeader_AttendanceInfo* row, bool checked) {
    ID = row->ID;
    Owner().Name = Format("Day{0}", ID);
    // Has to be set before SetBGAndFont, which chooses the background and the tint by it.
    isChecked = checked;
    day->SetText(std::to_string(ID));
    rewardIcon->SetSpriteName(row->IconSpriteName);
    SetBGAndFont(row);
    SetRewardText(row);
    const UserAttendanceInfo record(isChecked);
    RefreshPreFeb(&record);
}

void UICellAttendance::SetBGAndFont(const TableHeader_AttendanceInfo* row) {
    const Enum_RewardType kind = RewardStyle::PaidIn(row->RewardType);
    if (!isChecked) {
        BG->SetSpriteName(CommonConfig::GetValue(TableEnum_CommonConfig::DailyRewardWhiteBG));
    } else if (RewardStyle::IsAmount(kind)) {
        // The kind has been through PaidIn, so a claimed TimeRed day takes "DailyRewardRedBG".
        // Without such an entry the cell keeps the sprite it already has.
        if (const auto* sprite = CommonConfig::GetValueOrNull(Format("DailyReward{0}BG", kind))) {
            BG->SetSpriteName(*sprite);
        }
    }
    // White once claimed; before that, the label wears the reward's own colour on the white
    // background.
    rewardLabel->Tint = isChecked ? Color(1) : RewardStyle::FontColor(kind);

    if (kind == Enum_RewardType::Friend) {
        const Vec3 place = rewardIcon->Owner().LocalPosition();
        rewardIcon->Owner().SetLocalPosition({place.x, FRIEND_ICON_HEIGHT, place.z});
    }
}

void UICellAttendance::SetRewardText(const TableHeader_AttendanceInfo* row) {
    // The text is hidden for these two, as neither is shown as an amount.
    if (row->RewardType == Enum_RewardType::Friend || row->RewardType == Enum_RewardType::Plant) {
        return rewardLabel->Owner().SetActive(false);
    }
    // Takes the row's own type, not the one from PaidIn, which would lose the fact that the value
    // is in hours.
    const double amount = RewardAmount(row->RewardType, row->RewardValue);
    rewardLabel->SetText(ExtensionMethods::ToCurrencyString(amount));
}

void UICellAttendance::RefreshPreFeb(const IRefreshInfo* info) {
    // The cast gives null for a null info as well as for a record of another kind, and both leave
    // the cell untouched.
    const auto* record = dynamic_cast<const UserAttendanceInfo*>(info);
    if (!record) return;
    isChecked = record->isChecked;
    day->Owner().SetActive(!isChecked);
    checkImage->Owner().SetActive(isChecked);
}
