/*
 * Fills one save with telling values in its account, progress, units and timers, so that a round
 * trip shows what was lost or swapped. The dates derive from one fixed day and not from the clock,
 * so repeated calls give the same values.
 */
#pragma once

#include "data/save/IGUnitInfo.h"
#include "data/save/QPSerializationData.h"

/// A record with something in every corner.
inline QPSerializationData FullSave() {
    const DateTime day = DateTime::FromDate(2026, 3, 5, 12, 30);
    QPSerializationData save;
    // The first number needs more than 32 bits, and the two characters of the text take six bytes
    // in UTF-8.
    save.UserAccountInfo = {
        9'000'000'001, Enum_PlatformType::GooglePlayGames, "열쇠", AdConsentStatus::PERSONALIZED, -1, true};
    // 1e300 lies far beyond the range of a float, so it survives only as a double.
    save.UserInfo = {
        day,   day.AddDays(1), 12,  340,  {1e300, 0, 3, 4, 0, 6.5, 0}, LocalLanguageManager::CountryCode::KR,
        "Max", day.AddDays(2), 1.5, 9000, Enum_GraphicsOption::Low,    {1, 2},
        {3, 4}};

    // The reference is to the record that the list's shared pointer owns, so what is set below
    // lands in the save.
    auto& mission = *save.MissionData.Missions.emplace_back(std::make_shared<UserDailyMissionInfo>());
    mission.processValue = 70;
    mission.IsTakeReward = mission.IsNotify = save.MissionData.IsTakeFinalReward = true;
    auto& collection = *save.CollectionInfo.emplace_back(std::make_shared<UserCollectionInfo>());
    collection.updateDateTime = day;
    collection.collectionData = {{7, 3}, {2, 0}};
    auto& achievement = *save.AchievementInfo.emplace_back(std::make_shared<UserAchievementInfo>());
    achievement.collectionType = Enum_CollectionEvent::DragTree;
    achievement.step = 4;

    const auto hen = std::make_shared<IGUnitCollectInfo>();
    // Index 1001 in the row 1000: friends count up from their row's ID.
    hen->SetInfo(1001, 1000, eUnitType::Friends, "Hen", true);
    hen->SetTransform({1, 2, 3}, Quat(0.1f, 0.2f, 0.3f, 0.4f));
    hen->GroupIndex = 1000;
    const auto tree = std::make_shared<IGUnitLevelupInfo>();
    tree->SetInfo(1, 1, eUnitType::Skyvine, "Skyvine", false);
    tree->SetUnitInfo_LevelUpObject(10, 1, 100, 2, 107);
    tree->CurrentLevel = 25;
    tree->CurrentLevelCap = 1;
    const auto chest = std::make_shared<IGUnitSpecialInfo>();
    chest->SetInfo(201, 201, eUnitType::Treasure, "Chest", false);
    chest->SetSpecialInfo(Enum_RewardType::Gem, Enum_ResourceType::None, 5);
    auto& units = save.unitState.emplace().UnitInfos;
    // The three units have three record types in one map, so a reader must restore each one's own.
    // Their indices 1001, 1 and 201 are not ascending, so sorting would show as well.
    units[1001] = hen;
    units[1] = tree;
    units[201] = chest;

    save.cooltimeState = {{{3, day}}, {{2, day}, {1, day.AddDays(1)}}};
    save.buffState = {{{10001, day}}};
    save.skillState = {{{2, 5}, {1, 1}}};
    save.DuplicatePurchase = {8, 3};
    return save;
}
