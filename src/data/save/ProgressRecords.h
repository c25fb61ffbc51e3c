#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/common/KeyTuple.h"
#include "data/tables/TableEnums.h"
#include "engine/core/DateTime.h"

struct TableHeader_AchievementInfo;
struct TableHeader_DailyMission;

// The player's progress towards goals. The save and the managers share these records. `IsNotify` is never saved, so a
// goal that was reached and not claimed is announced again at every start.

/// What a list row can be refreshed from.
struct IRefreshInfo {
    virtual ~IRefreshInfo() = default;
};

struct UserAchievementInfo : IRefreshInfo {
    UserAchievementInfo() = default;
    explicit UserAchievementInfo(const TableHeader_AchievementInfo* row);

    int ID = 0;
    Enum_CollectionEvent collectionType{};
    int16_t step = 0; ///< The current step's index, which is the number of steps claimed.
    double processValue = 0;
    bool IsNotify = false;
};

struct UserDailyMissionInfo : IRefreshInfo {
    UserDailyMissionInfo() = default;
    explicit UserDailyMissionInfo(const TableHeader_DailyMission* row);

    int ID = 0;
    Enum_CollectionEvent collectionType{};
    double processValue = 0;
    bool IsTakeReward = false;
    bool IsNotify = false;
};

struct UserCollectionInfo : IRefreshInfo {
    int ID = 0;
    bool IsTakeReward = false;
    DateTime updateDateTime;                        ///< Local time of the claim.
    std::vector<KeyTuple<int, int>> collectionData; ///< Friends counted, by CollectionData ID.
    bool IsNotify = false;
};

/// The missions of the current day.
struct MissionSaveData {
    std::vector<std::shared_ptr<UserDailyMissionInfo>> Missions;
    bool IsTakeFinalReward = false;
};
