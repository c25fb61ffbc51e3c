#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/save/ManagerStates.h"
#include "economy/buffs/Buff.h"
#include "engine/core/OrderedMap.h"

struct TableHeader_SkillInfo;

/// Owns the running buffs, one for each skill ID or buff-row ID. Only a buff's start is saved, so a restart loses any
/// time added to its row's own.
class BuffManager {
public:
    using State = BuffState;

    /// An active time of at least this many seconds never runs out.
    static constexpr double ONE_HUNDRED_YEARS = 3'153'600'000.0;

    /// Restores what has not run out in place of any buffs still held, and empties the state. The skills must be
    /// restored first.
    static void Init(std::optional<State>& state);
    static State GetState();
    /// Drops the buffs and their multipliers without ending them.
    static void Clear();
    /// Ends the buffs whose time is over, then updates the rest.
    static void Update();

    /// A buff that is already running gains the seconds if its row has `IsIncrease`, and otherwise restarts.
    static void AddBuff(const TableHeader_BuffInfo* info, double seconds, bool isCallSkill);
    /// A buff that is already running restarts its time, without replaying its effects.
    static void AddBuff(const TableHeader_SkillInfo* info, const TableHeader_SkillLevelData* levelData, double seconds,
                        bool isCallSkill);
    /// Hands a skill's new level to its running buff.
    static void UpdateBuff(const TableHeader_SkillLevelData* levelData);

    /// Seconds left; 0 when the buff is not running.
    static double GetBuffTime(int id);
    static std::vector<std::pair<int, Buff*>> GetBuff(Enum_BuffType type);

    static std::unique_ptr<Buff> CreateBuff(const TableHeader_BuffInfo* info, double seconds);
    static std::unique_ptr<Buff> CreateBuff(int skillID, const TableHeader_SkillLevelData* levelData, double seconds);
    /// Whether a saved buff has run out. One that starts in the future has, and raises the device-clock check.
    static bool CheckTimeOver(DateTime start, double activeTime, double& remaining);

private:
    static Buff* Find(int id);
    static void Start(std::unique_ptr<Buff> buff, bool isCallSkill);
    static void Restore(int id, DateTime start);

    static inline OrderedMap<int, std::unique_ptr<Buff>> buffInfos;
};
