#pragma once

#include <memory>
#include <span>
#include <vector>

#include "data/save/ProgressRecords.h"
#include "economy/goals/EventCollecter.h"

struct QPSerializationData;

/// Tells a cell of the attendance calendar whether its day's reward has been taken.
struct UserAttendanceInfo : IRefreshInfo {
    explicit UserAttendanceInfo(bool isChecked = false) : isChecked(isChecked) {}

    bool isChecked;
};

/// Short goals that start over every day at a fixed UTC hour. The list rows claim the rewards.
class DailyMissionManager {
public:
    using Record = std::shared_ptr<UserDailyMissionInfo>;

    static inline bool IsTakeFinalReward = false;

    /// Takes the records out of the save, adds those of new rows, resets if a new day has begun (noting the time in
    /// the save) and announces what waits to be claimed.
    static void Init(QPSerializationData& save, DateTime lastReset);
    /// Adds a record for every row that has none.
    static void CreateUserInfo();
    static MissionSaveData CopyTo() { return {userInfos, IsTakeFinalReward}; }
    static void Clear() { userInfos.clear(); }

    /// Starts the missions over when a reset time has passed since `lastReset`. True if so: the caller then records
    /// `now` as the last reset.
    static bool Update(DateTime lastReset, DateTime now);
    static void UpdateUserInfo(const EventEntity& event);
    /// Flags the records that are finished and unclaimed, with a toast the first time.
    static void CheckNotice(std::span<const Record> records);

    static UserDailyMissionInfo* GetUserInfoOrNull(int id);
    /// Whether any reward can be claimed.
    static bool IsNotify();
    // Both leave out records whose row is gone, which could never be claimed.
    static int MaxMissionCount();
    static int CompleteCount();
    /// Today's reset time, whether ahead or past.
    static DateTime ResetUTCTime();
    /// Until the next reset.
    static TimeSpan RemainingTime();

private:
    static inline std::vector<Record> userInfos;
};
