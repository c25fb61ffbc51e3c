/*
 * Keeps a timed effect's start and end on the device's UTC clock and converts what remains when
 * the world speed changes. The two public constructors feed one private constructor, `Begin` makes
 * the first conversion, and `Update` makes later ones through the virtual `Reschedule`, so a
 * derived buff hears of them.
 */
#include "economy/buffs/Buff.h"

#include "data/tables/TableRecords.h"
#include "engine/core/Time.h"
#include "world/environment/EnvironmentManager.h"

Buff::Buff(const TableHeader_BuffInfo* info, double remainingSeconds)
    : Buff(info->ID, info->BuffType, info->Value, info->ActiveTime, remainingSeconds) {}

Buff::Buff(int skillID, const TableHeader_SkillLevelData* levelData, double remainingSeconds)
    : Buff(skillID, levelData->BuffType, levelData->Value, levelData->ActiveTime, remainingSeconds) {}

Buff::Buff(int id, Enum_BuffType type, double value, double activeTime, double remainingSeconds)
    : ID(id), BuffType(type), Value(value), StartDateTime(Time::UtcNow()), PrevActiveTime(activeTime) {
    EndDateTime = StartDateTime.AddSeconds(remainingSeconds);
}

void Buff::Begin(bool) {
    PrevSpeedFactor = WorldSpeed();
    if (PrevSpeedFactor > 1) EndDateTime = Time::UtcNow().AddSeconds(RemainingSeconds() / PrevSpeedFactor);
}

void Buff::Update() {
    const float speed = WorldSpeed();
    if (speed == PrevSpeedFactor) return;
    // At speed 4, 60 seconds left become 15; back at speed 1, those 15 become 60 again. That needs
    // the old factor, so it is overwritten only afterwards.
    const double remaining = speed > 1 ? RemainingSeconds() / speed : RemainingSeconds() * PrevSpeedFactor;
    PrevSpeedFactor = speed;
    Reschedule(Time::UtcNow().AddSeconds(remaining));
}

void Buff::Upgrade(const TableHeader_SkillLevelData* levelData) {
    // Going from 30 to 40 seconds moves the end by 10; a shorter row leaves the end alone.
    if (PrevActiveTime < levelData->ActiveTime) {
        Reschedule(EndDateTime.AddSeconds(levelData->ActiveTime - PrevActiveTime));
    }
    Value = levelData->Value;
    PrevActiveTime = levelData->ActiveTime;
}

float Buff::WorldSpeed() {
    return EnvironmentManager::Instance ? EnvironmentManager::Instance->TimeSpeedFactor : 1;
}

double Buff::RemainingSeconds() const {
    return (EndDateTime - Time::UtcNow()).TotalSeconds();
}
