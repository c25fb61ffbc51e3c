#pragma once

#include <utility>

#include "data/tables/TableEnums.h"
#include "engine/core/DateTime.h"

struct TableHeader_BuffInfo;
struct TableHeader_SkillLevelData;

/// A timed effect, from a buff row or a skill. The base only keeps time, on the device's UTC clock: while the world
/// runs faster, what remains of the buff shrinks to match. `BuffManager` alone calls the hooks.
class Buff {
public:
    Buff(const TableHeader_BuffInfo* info, double remainingSeconds);
    Buff(int skillID, const TableHeader_SkillLevelData* levelData, double remainingSeconds);
    virtual ~Buff() = default;

    /// `isSkillCall` is false for a reward and for a buff restored from the save.
    virtual void Begin(bool isSkillCall);
    virtual void End() {}
    virtual void Update();
    /// The skill gained a level: takes the new strength and any extra time.
    virtual void Upgrade(const TableHeader_SkillLevelData* levelData);
    /// Prolongs or restarts the running buff.
    virtual void Reschedule(DateTime end) { EndDateTime = end; }
    /// Takes its multipliers out of production, with none of the other effects of `End`.
    virtual void DropCoefficients() {}

    std::pair<int, DateTime> SerializeValue() const { return {ID, StartDateTime}; }

    /// The skill's ID or the buff row's.
    int ID;
    Enum_BuffType BuffType;
    /// A multiplier, a rate or a count, by kind.
    double Value;
    DateTime EndDateTime;
    DateTime StartDateTime;
    /// Seconds, from the row this buff was made or last upgraded from.
    double PrevActiveTime;
    /// The world speed that `EndDateTime` already allows for.
    float PrevSpeedFactor = 1;

protected:
    static float WorldSpeed();
    double RemainingSeconds() const;

private:
    Buff(int id, Enum_BuffType type, double value, double activeTime, double remainingSeconds);
};
