#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/save/ManagerStates.h"
#include "data/save/ProgressRecords.h"
#include "data/tables/TableEnums.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/DateTime.h"

struct UserAccountInfo {
    int64_t AccountID = 0; ///< 0 until there is an account.
    Enum_PlatformType PlatformType = Enum_PlatformType::None;
    std::string PlatformKey; ///< A secret: never log it.
    ::AdConsentStatus AdConsentStatus = ::AdConsentStatus::UNKNOWN;
    int InEEA = 0; ///< 1 in the European Economic Area, -1 outside it, 0 unknown.
    bool ConsentAdID = false;
};

struct UserInfo {
    using EventLogAmounts = std::array<double, ToInt(Enum_EventLogPropertyType::Max)>;

    DateTime ResetDailyMission; ///< UTC.
    DateTime AttendanceCheck;
    int16_t AttendanceDay = 0;
    int Diamond = 0;
    std::array<double, ToInt(Enum_ResourceType::Max)> Life{}; ///< The amount of each resource.
    LocalLanguageManager::CountryCode SelectCountryCode = LocalLanguageManager::CountryCode::US;
    std::string TutorialStep = "Beginning"; ///< The name of an `eTutorialStep`.
    DateTime LastPlayServerTime;            ///< Trusted UTC time of the last time record.
    double PlayTime = 0;                    ///< Seconds played since that record.
    double AccPlayTime = 0;                 ///< Seconds played in all.
    Enum_GraphicsOption GraphicsQuality = Enum_GraphicsOption::Medium;
    EventLogAmounts PropertyCumulativeAmount{};
    EventLogAmounts PropertyLastEventLog{}; ///< The milestones last reported.
};

/// Everything the game remembers about a player. It is always saved whole; SaveFormat.cpp gives its stored form.
struct QPSerializationData {
    /// Runs before a record is read, because older saves lack the list.
    void SetDuplicatePurchaseDefault() { DuplicatePurchase.clear(); }

    ::UserAccountInfo UserAccountInfo;
    ::UserInfo UserInfo;
    MissionSaveData MissionData;
    std::vector<std::shared_ptr<UserCollectionInfo>> CollectionInfo;
    std::vector<std::shared_ptr<UserAchievementInfo>> AchievementInfo;
    // Absent until the first save from the garden.
    std::optional<UnitManagerState> unitState;
    std::optional<CoolTimeState> cooltimeState;
    std::optional<BuffState> buffState;
    std::optional<SkillState> skillState;
    std::vector<int> DuplicatePurchase; ///< The one-time shop items that the server reports as bought.
    /// The file that an unreadable save was kept as, while the garden that replaced it has not been entered: until then
    /// each start tells the player, since a start before that looks like a first one. Empty otherwise.
    std::string UnreadableSaveName;
};
