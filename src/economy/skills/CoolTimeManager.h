#pragma once

#include <optional>

#include "data/save/ManagerStates.h"
#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"

/// The waits after a skill or a rewarded video. They run on trusted time, or on the device's UTC until that is known.
/// Adding to a running wait lengthens it.
class CoolTimeManager {
public:
    using State = CoolTimeState;

    /// Restores the waits that still run and whose rows still exist.
    static void Init(const std::optional<State>& state);
    static State GetState();
    static void Clear();
    /// Forgets the waits that are over.
    static void Update();

    static void AddAdsCoolTime(int adID, double seconds);
    /// Seconds left, or 0.
    static double GetAdsCoolTime(int adID);
    /// The stored end, which may already have passed; false when there is none.
    static bool GetAdsCoolTime(int adID, DateTime& end);
    static bool RemoveAdsCoolTime(int adID);

    static void AddSkillCoolTime(int skillID, double seconds);
    static double GetSkillCoolTime(int skillID);
    static bool GetSkillCoolTime(int skillID, DateTime& end);
    static bool RemoveSkillCoolTime(int skillID);

private:
    static inline OrderedMap<int, DateTime> AdsCoolTimes;
    static inline OrderedMap<int, DateTime> SkillCoolTimes;
};

/// A bare store of the times at which videos' waits end, neither timed nor saved.
class AdsCoolTimeManager {
public:
    /// False, changing nothing, when the ID is already present.
    static bool SetCoolTime(int adID, DateTime end);
    static bool GetCoolTime(int adID, DateTime& end);
    static bool RemoveCoolTime(int adID);

private:
    static inline OrderedMap<int, DateTime> coolTimes;
};
