#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/save/ProgressRecords.h"
#include "economy/goals/EventCollecter.h"

struct QPSerializationData;

/// Long-running goals with numbered steps. Applies progress events, announces each reached step once and reports to
/// the platform's games service. The list rows claim the rewards and advance the steps.
class AchievementManager {
public:
    using Record = std::shared_ptr<UserAchievementInfo>;

    /// Takes the records out of the save, adds those of new rows and announces what waits to be claimed.
    static void Init(QPSerializationData& save);
    /// Adds a record for every row that has none.
    static void UpdateUserInfos();
    static void Clear() { userInfos.clear(); }
    static void Update() {}

    static void UpdateUserInfo(const EventEntity& event);
    /// Flags the records whose current step is reached, with a toast the first time.
    static void CheckNotice(std::span<const Record> records);
    static void CheckPlatformAPI(const EventEntity& event);
    /// Only the skills 1 to 6 have a platform achievement.
    static void CheckPlatformAPIToSkill(int skillID);

    static UserAchievementInfo* GetUserInfoOrNull(int id);
    static const std::vector<Record>& GetUserInfos() { return userInfos; }
    /// Whether any reward can be claimed.
    static bool IsNotify();
    /// "I" for step 0 up to "XXV"; empty beyond.
    static std::string_view GetStepLatinString(int step);

private:
    static inline std::vector<Record> userInfos;
};
