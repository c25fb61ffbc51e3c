/*
 * Creates, restores, updates and removes the running buffs, kept by ID in one shared map.
 * `AddBuff` either reschedules the buff already under an ID or builds one through `CreateBuff` and
 * hands it to `Start`. `Update` compares end times with the clock, ends and erases what is over,
 * then updates the rest. For a save, `GetState` gives IDs and start times, from which `Init` works
 * out what is left through `Restore` and `CheckTimeOver`.
 */
#include "economy/buffs/BuffManager.h"

#include <algorithm>

#include "data/tables/TableDataManager.h"
#include "economy/buffs/BuffKinds.h"
#include "economy/skills/SkillManager.h"
#include "engine/core/Time.h"
#include "flow/game/ZQGameManager.h"

namespace {

// The kinds inherit the constructors of `Buff`, so one argument list fits whichever is chosen. A
// type without a class of its own becomes a plain `Buff`, which keeps time and does nothing else.
std::unique_ptr<Buff> MakeKind(Enum_BuffType type, auto... arguments) {
    switch (type) {
        case Enum_BuffType::BoostLife: return std::make_unique<BoostLife>(arguments...);
        case Enum_BuffType::BoostRed: return std::make_unique<BoostRed>(arguments...);
        case Enum_BuffType::AutoTap: return std::make_unique<AutoTap>(arguments...);
        case Enum_BuffType::TimeWarp: return std::make_unique<TimeWarp>(arguments...);
        case Enum_BuffType::RedBag: return std::make_unique<RedBag>(arguments...);
        case Enum_BuffType::ChangeDayNight: return std::make_unique<ChangeDayNight>(arguments...);
        case Enum_BuffType::ForcePlantUpdate: return std::make_unique<ForcePlantUpdate>(arguments...);
        case Enum_BuffType::ResetSkillCooltime: return std::make_unique<ResetSkillCooltime>(arguments...);
        case Enum_BuffType::HoldTap: return std::make_unique<HoldTap>(arguments...);
        default: return std::make_unique<Buff>(arguments...);
    }
}

} // namespace

void BuffManager::Init(std::optional<State>& state) {
    Clear();
    if (!state) return;
    // Taken out first, since the device-clock check may lead to a save, which replaces the state.
    for (const auto& [id, start] : std::exchange(state->buffInfos, {})) Restore(id, start);
}

void BuffManager::Restore(int id, DateTime start) {
    double remaining = 0;
    // Skill IDs lie below `BUFF_OFFSET` and buff-row IDs from it upwards, so the number alone
    // tells which table to read.
    if (id < SkillManager::BUFF_OFFSET) {
        const auto* skill = TableDataManager::GetValueOrNull<TableHeader_SkillInfo>(id);
        // A level below 1 is read as 1, so the row index does not fall below 0.
        const int level = std::max(SkillManager::GetlLevel(id), 1);
        const auto* levelData = TableDataManager::GetSkillLevelDataOrNull(id, level - 1);
        if (!skill || !levelData || CheckTimeOver(start, levelData->ActiveTime, remaining)) return;
        AddBuff(skill, levelData, remaining, false);
    } else {
        const auto* info = TableDataManager::GetValueOrNull<TableHeader_BuffInfo>(id);
        if (!info || CheckTimeOver(start, info->ActiveTime, remaining)) return;
        AddBuff(info, remaining, false);
    }
    // With its first start, the buff ends at the same time after any number of restarts.
    Find(id)->StartDateTime = start;
}

bool BuffManager::CheckTimeOver(DateTime start, double activeTime, double& remaining) {
    remaining = 0;
    const DateTime now = Time::UtcNow();
    const DateTime end = start.AddSeconds(activeTime);
    // For a start at 12:00:00 and 600 seconds, a check at 12:04:00 leaves 360, and one at exactly
    // 12:10:00 counts as over. A buff at or above the limit skips both tests, so a clock set back
    // does not drop it.
    if (activeTime < ONE_HUNDRED_YEARS) {
        if (now < start) {
            if (ZQGameManager::Instance) ZQGameManager::Instance->TimeAbusingCheck(start);
            return true;
        }
        if (end <= now) return true;
    }
    remaining = (end - now).TotalSeconds();
    return false;
}

BuffManager::State BuffManager::GetState() {
    State state;
    for (const auto& [id, buff] : buffInfos) state.buffInfos.push_back(buff->SerializeValue());
    return state;
}

void BuffManager::Clear() {
    // The multipliers live in `CoefficientManager` and would outlast the buffs. `End` would do
    // more than remove them, such as handing out a red bag's boxes.
    for (const auto& [id, buff] : buffInfos) buff->DropCoefficients();
    buffInfos.clear();
}

void BuffManager::Update() {
    const DateTime now = Time::UtcNow();
    // Collected first, so that the map is not changed while it is being walked.
    std::vector<Buff*> finished;
    for (const auto& [id, buff] : buffInfos) {
        if (buff->EndDateTime < now) finished.push_back(buff.get());
    }
    for (Buff* buff : finished) {
        buff->End();
        buffInfos.Erase(buff->ID);
    }
    // Coming after the endings, this lets the other buffs see normal speed in the same call when a
    // time warp has just ended.
    for (const auto& [id, buff] : buffInfos) buff->Update();
}

void BuffManager::AddBuff(const TableHeader_BuffInfo* info, double seconds, bool isCallSkill) {
    if (Buff* running = Find(info->ID)) {
        // With 20 seconds left and 60 added, an `IsIncrease` row now ends in 80 seconds, another
        // row in 60.
        running->Reschedule((info->IsIncrease ? running->EndDateTime : Time::UtcNow()).AddSeconds(seconds));
    } else {
        Start(CreateBuff(info, seconds), isCallSkill);
    }
}

void BuffManager::AddBuff(const TableHeader_SkillInfo* info, const TableHeader_SkillLevelData* levelData,
                          double seconds, bool isCallSkill) {
    if (Buff* running = Find(info->ID)) {
        // The level data is not used here; a new strength reaches a running buff through
        // `UpdateBuff`.
        running->Reschedule(Time::UtcNow().AddSeconds(seconds));
    } else {
        Start(CreateBuff(info->ID, levelData, seconds), isCallSkill);
    }
}

void BuffManager::UpdateBuff(const TableHeader_SkillLevelData* levelData) {
    if (Buff* running = Find(levelData->SkillID)) running->Upgrade(levelData);
}

double BuffManager::GetBuffTime(int id) {
    const Buff* buff = Find(id);
    // A buff past its end stays in the map until the next `Update`, so the difference can be
    // negative.
    return buff ? std::max((buff->EndDateTime - Time::UtcNow()).TotalSeconds(), 0.0) : 0;
}

// The pointers are borrowed: they dangle once `Update` ends the buff or `Clear` drops it.
std::vector<std::pair<int, Buff*>> BuffManager::GetBuff(Enum_BuffType type) {
    std::vector<std::pair<int, Buff*>> buffs;
    for (const auto& [id, buff] : buffInfos) {
        if (buff->BuffType == type) buffs.emplace_back(id, buff.get());
    }
    return buffs;
}

std::unique_ptr<Buff> BuffManager::CreateBuff(const TableHeader_BuffInfo* info, double seconds) {
    return MakeKind(info->BuffType, info, seconds);
}

std::unique_ptr<Buff> BuffManager::CreateBuff(int skillID, const TableHeader_SkillLevelData* levelData,
                                              double seconds) {
    return MakeKind(levelData->BuffType, skillID, levelData, seconds);
}

Buff* BuffManager::Find(int id) {
    const std::unique_ptr<Buff>* buff = buffInfos.Find(id);
    return buff ? buff->get() : nullptr;
}

void BuffManager::Start(std::unique_ptr<Buff> buff, bool isCallSkill) {
    // Runs before the buff enters the map, so `Find` does not see it during its own `Begin`.
    buff->Begin(isCallSkill);
    const int id = buff->ID;
    buffInfos[id] = std::move(buff);
}
