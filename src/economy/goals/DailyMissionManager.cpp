/*
 * Tracks the day's missions with one record per mission, advanced by events and zeroed once the
 * daily reset time has passed. `UpdateUserInfo` applies an event and hands each changed record to
 * `CheckNotice`, which compares it with the target in its table row. `Update` only compares times
 * and wipes the records; storing the time of the reset is left to its caller, as `Init` does.
 */
#include "economy/goals/DailyMissionManager.h"

#include <algorithm>
#include <cmath>

#include "data/save/QPSerializationData.h"
#include "data/tables/CommonConfig.h"
#include "data/tables/TableDataManager.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "ui/main/popups/UI_Popup.h"

namespace {

const TableHeader_DailyMission* RowOf(const DailyMissionManager::Record& record) {
    return TableDataManager::GetValueOrNull<TableHeader_DailyMission>(record->ID);
}

// Counts from midnight of the given day, so an hour of 4.5 gives 04:30 on that date.
DateTime ResetTimeOn(DateTime day) {
    const double hours = CommonConfig::GetValue<double>(TableEnum_CommonConfig::DailyMissionResetTime);
    return day.Date() + TimeSpan::FromHours(hours);
}

} // namespace

void DailyMissionManager::Init(QPSerializationData& save, DateTime lastReset) {
    MissionSaveData& saved = save.MissionData;
    IsTakeFinalReward = saved.IsTakeFinalReward;
    userInfos.insert(userInfos.end(), saved.Missions.begin(), saved.Missions.end());
    saved.Missions.clear();
    // A saved event from another version names none of ours; the mission's row says what it counts.
    for (const Record& record : userInfos) {
        const auto* row = RowOf(record);
        if (row && EnumName(record->collectionType).empty()) record->collectionType = row->CollectionEvent;
        // Progress of NaN or of an infinity, from a damaged save, would never count on.
        if (!std::isfinite(record->processValue)) record->processValue = 0;
    }
    CreateUserInfo();

    const DateTime now = Time::UtcNow();
    if (Update(lastReset, now)) save.UserInfo.ResetDailyMission = now;
    // Comes after the reset, so progress left from an earlier day raises no toast.
    CheckNotice(userInfos);
}

void DailyMissionManager::CreateUserInfo() {
    for (const auto& row : TableDataManager::Rows<TableHeader_DailyMission>()) {
        if (!GetUserInfoOrNull(row.ID)) userInfos.push_back(std::make_shared<UserDailyMissionInfo>(&row));
    }
}

// With a reset at 05:00 and `now` at 03:00 on the 4th, the latest reset is 05:00 on the 3rd. A
// `lastReset` of 22:00 on the 2nd starts the missions over, one of 06:00 on the 3rd does not.
bool DailyMissionManager::Update(DateTime lastReset, DateTime now) {
    // Yesterday's reset counts while today's is still ahead, or a player who only comes early would never see one.
    DateTime latestReset = ResetTimeOn(now);
    if (latestReset >= now) latestReset = latestReset.AddDays(-1);
    // The second test matters only for a configured hour of 24 or more, where one day back may
    // still not be past.
    if (lastReset >= latestReset || latestReset >= now) return false;

    for (const Record& record : userInfos) {
        record->processValue = 0;
        record->IsTakeReward = false;
        record->IsNotify = false;
    }
    IsTakeFinalReward = false;
    return true;
}

void DailyMissionManager::UpdateUserInfo(const EventEntity& event) {
    for (const Record& record : userInfos) {
        if (record->collectionType != event.CollectionType) continue;
        // This event replaces the progress and the others add to it: values 12 and then 13 leave
        // 13 here, but 25 for any other kind.
        if (event.CollectionType == Enum_CollectionEvent::TreeLevelUp) {
            record->processValue = event.Value;
        } else {
            record->processValue += event.Value;
        }
        // A span over this one record, so the rest of the list isn't checked again.
        CheckNotice({&record, 1});
    }
}

void DailyMissionManager::CheckNotice(std::span<const Record> records) {
    for (const Record& record : records) {
        const TableHeader_DailyMission* row = RowOf(record);
        if (!row || record->IsTakeReward || record->IsNotify || record->processValue < row->TargetValue) continue;
        // Set even without a popup to show the toast, since `IsNotify` reads this flag. It also
        // keeps later events from repeating the toast.
        record->IsNotify = true;
        if (!UI_Popup::Instance) continue;
        UI_Popup::Instance->ShowToast([title = row->Title] {
            return Format(LocalLanguageManager::GetLocalString("daily_mission_clear_notice_msg"),
                          LocalLanguageManager::GetLocalString(title));
        });
    }
}

UserDailyMissionInfo* DailyMissionManager::GetUserInfoOrNull(int id) {
    const auto found = std::ranges::find(userInfos, id, &UserDailyMissionInfo::ID);
    return found == userInfos.end() ? nullptr : found->get();
}

bool DailyMissionManager::IsNotify() {
    return std::ranges::any_of(userInfos, &UserDailyMissionInfo::IsNotify);
}

int DailyMissionManager::MaxMissionCount() {
    // `RowOf` serves as the condition: a null row doesn't count.
    return static_cast<int>(std::ranges::count_if(userInfos, RowOf));
}

int DailyMissionManager::CompleteCount() {
    const auto isClaimed = [](const Record& record) { return record->IsTakeReward && RowOf(record); };
    return static_cast<int>(std::ranges::count_if(userInfos, isClaimed));
}

DateTime DailyMissionManager::ResetUTCTime() {
    return ResetTimeOn(Time::UtcNow());
}

TimeSpan DailyMissionManager::RemainingTime() {
    const DateTime now = Time::UtcNow();
    const DateTime today = ResetTimeOn(now);
    // With a reset at 05:00 this gives 2 hours at 03:00, 23 hours at 06:00 and a full 24 at 05:00
    // sharp.
    return (today > now ? today : today.AddDays(1)) - now;
}
