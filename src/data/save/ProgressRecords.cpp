/*
 * Starts a goal's record from its table row, which must not be null, with progress at zero.
 */
#include "data/save/ProgressRecords.h"

#include "data/tables/TableRecords.h"

UserAchievementInfo::UserAchievementInfo(const TableHeader_AchievementInfo* row)
    : ID(row->ID), collectionType(row->CollectionEvent) {}

UserDailyMissionInfo::UserDailyMissionInfo(const TableHeader_DailyMission* row)
    : ID(row->ID), collectionType(row->CollectionEvent) {}
