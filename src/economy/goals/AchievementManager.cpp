/*
 * Counts game events towards achievements, raises a notice when a step's target is reached, and
 * reports some of the same events to the platform's achievement service. `Init` takes over the
 * saved records, repairs them and adds one for each table row that has none. After that an event
 * comes in through `UpdateUserInfo`, which changes the matching records, passes them to
 * `CheckNotice` and ends with one call to `CheckPlatformAPI`. The records are shared pointers in a
 * single list, which the lookups search.
 */
#include "economy/goals/AchievementManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/save/QPSerializationData.h"
#include "data/tables/TableDataManager.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "services/ServiceSettings.h"
#include "services/facade/APIManager.h"
#include "ui/main/popups/UI_Popup.h"

namespace {

constexpr std::array<std::string_view, 25> latin = {"I",   "II", "III", "IV",   "V",     "VI",   "VII", "VIII", "IX",
                                                    "X",   "XI", "XII", "XIII", "XIV",   "XV",   "XVI", "XVII", "XVIII",
                                                    "XIX", "XX", "XXI", "XXII", "XXIII", "XXIV", "XXV"};

// The identifiers live in the settings, which outlast any answer.
auto LogResult(const std::string& key) {
    return [&key](bool isSuccess) { Log::Info("platform key: {}, result: {}", key, isSuccess ? "True" : "False"); };
}

void Unlock(const std::string& key) {
    APIManager::Instance->UnlockAchievement(key, LogResult(key));
}

// Adds to the platform's count, whereas `RaiseTo` sets a floor under it, so this one takes amounts
// and the other takes totals.
void Increment(const std::string& key, int steps) {
    APIManager::Instance->IncrementAchievement(key, steps, LogResult(key));
}

void RaiseTo(const std::string& key, int steps) {
    APIManager::Instance->SetStepsAtLeastAchievement(key, steps, LogResult(key));
}

} // namespace

void AchievementManager::Init(QPSerializationData& save) {
    userInfos.insert(userInfos.end(), save.AchievementInfo.begin(), save.AchievementInfo.end());
    save.AchievementInfo.clear();
    // A saved event from another version names none of ours; the achievement's row says what it counts.
    for (const Record& record : userInfos) {
        const auto* row = TableDataManager::GetValueOrNull<TableHeader_AchievementInfo>(record->ID);
        if (row && EnumName(record->collectionType).empty()) record->collectionType = row->CollectionEvent;
        // Progress of NaN or of an infinity, from a damaged save, would never count on.
        if (!std::isfinite(record->processValue)) record->processValue = 0;
    }
    // The repairs above must come first, because `CheckNotice` would take NaN for a reached
    // target: NaN < 100 is false.
    UpdateUserInfos();
    CheckNotice(userInfos);
}

// Leaves existing records and their progress alone, so running it again without new rows changes
// nothing.
void AchievementManager::UpdateUserInfos() {
    for (const auto& row : TableDataManager::Rows<TableHeader_AchievementInfo>()) {
        if (!GetUserInfoOrNull(row.ID)) userInfos.push_back(std::make_shared<UserAchievementInfo>(&row));
    }
}

void AchievementManager::UpdateUserInfo(const EventEntity& event) {
    for (const Record& record : userInfos) {
        if (record->collectionType != event.CollectionType) continue;
        double& progress = record->processValue;
        // From 40, an event of 35 gives 35 for `TreeLevelUp`, stays at 40 for `HighestLevelPlant`
        // and gives 75 in the default case, so the caller must send a total, a candidate or an
        // amount to match.
        switch (event.CollectionType) {
            case Enum_CollectionEvent::TreeLevelUp: progress = event.Value; break;
            case Enum_CollectionEvent::HighestLevelPlant: progress = std::max(progress, event.Value); break;
            default: progress += event.Value; break;
        }
        // Wraps this one record in a span, so the others are not tested again.
        CheckNotice({&record, 1});
    }
    // Stands outside the loop: several records may count the same event, and inside it the
    // platform would receive the steps once for each.
    CheckPlatformAPI(event);
}

void AchievementManager::CheckNotice(std::span<const Record> records) {
    for (const Record& record : records) {
        const auto* step = TableDataManager::GetAchievementDataOrNull(record->ID, record->step);
        // Progress equal to the target counts as reached. A step without a table row is passed
        // over, and `IsNotify` keeps later events from repeating the toast while the notice
        // stands.
        if (!step || record->IsNotify || record->processValue < step->TargetValue) continue;
        // Without its row an achievement is not listed, so a notice could never be cleared.
        const auto* row = TableDataManager::GetValueOrNull<TableHeader_AchievementInfo>(record->ID);
        if (!row) continue;
        // Set before the popup is looked for, so the notice stands even when no toast can be
        // shown.
        record->IsNotify = true;
        if (!UI_Popup::Instance) continue;
        // Keeps the numeral of the step just reached, even if the record has moved on by the time
        // the text is built.
        UI_Popup::Instance->ShowToast([title = row->Title, step = GetStepLatinString(record->step)] {
            return Format(LocalLanguageManager::GetLocalString("achievement_notice_msg"),
                          LocalLanguageManager::GetLocalString(title), step);
        });
    }
}

void AchievementManager::CheckPlatformAPI(const EventEntity& event) {
    if (!APIManager::Instance) return;
    const AchievementIDs& keys = ServiceSettings::Current.Achievements;
    // The platform takes whole steps, so an event of 2.7 counts as 2.
    const int steps = Truncate(event.Value);
    switch (event.CollectionType) {
        case Enum_CollectionEvent::TreeLevelUp:
            // Sent with every tree level-up, not just the first; nothing here remembers an earlier
            // unlock.
            Unlock(keys.FirstTreeLevelUp);
            RaiseTo(keys.TreeLevel, steps);
            break;
        case Enum_CollectionEvent::FlowerLevelUp:
            Unlock(keys.FirstFlowerLevelUp);
            Increment(keys.FlowerLevelUps, steps);
            break;
        case Enum_CollectionEvent::FriendCollect:
            Unlock(keys.FirstFriend);
            Increment(keys.Friends, steps);
            break;
        case Enum_CollectionEvent::WatchVideo:
            Unlock(keys.FirstVideo);
            Increment(keys.Videos, steps);
            break;
        case Enum_CollectionEvent::TapScreen: Increment(keys.Taps, steps); break;
        case Enum_CollectionEvent::Attendance: RaiseTo(keys.Attendance, steps); break;
        case Enum_CollectionEvent::PlayTime:
            Increment(keys.PlayTimeShort, steps);
            Increment(keys.PlayTimeLong, steps);
            break;
        default: break;
    }
}

void AchievementManager::CheckPlatformAPIToSkill(int skillID) {
    const auto& keys = ServiceSettings::Current.Achievements.Skills;
    // Skill IDs count from 1 and keys from 0, so ID 1 takes key 0; an ID past the last key is
    // ignored.
    if (APIManager::Instance && skillID >= 1 && skillID <= std::ssize(keys)) Unlock(keys[skillID - 1]);
}

// The result points at the record itself and not at its place in the list, so it stays valid when
// the list grows.
UserAchievementInfo* AchievementManager::GetUserInfoOrNull(int id) {
    const auto found = std::ranges::find(userInfos, id, &UserAchievementInfo::ID);
    return found == userInfos.end() ? nullptr : found->get();
}

bool AchievementManager::IsNotify() {
    return std::ranges::any_of(userInfos, &UserAchievementInfo::IsNotify);
}

// Step 0 gives I, step 3 gives IV and step 24 gives XXV; a negative step or one from 25 upwards
// gives an empty view. The views point at string literals, so they do not expire.
std::string_view AchievementManager::GetStepLatinString(int step) {
    return step >= 0 && step < std::ssize(latin) ? latin[step] : std::string_view();
}
