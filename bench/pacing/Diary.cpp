/*
 * Builds a log of first appearances by comparing the garden's whole state with the entries it
 * already has. Nothing reports events to it, so an entry's age is only as exact as the calls to
 * `Look` are frequent. The queries and the printout read that same list, and names are looked up
 * only when printing.
 */
#include "pacing/Diary.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/common/IGConstValue.h"
#include "data/tables/TableDataManager.h"
#include "economy/skills/SkillManager.h"
#include "economy/tech/TechManager.h"
#include "flow/game/ZQGameManager.h"
#include "world/units/IGSkyvine.h"

namespace {

// The tech's value is the number owned. The result is dereferenced unchecked, so every row needs a
// tech.
int Owned(const TableHeader_PlantsInfo& row) {
    return TechManager::FindTech(Enum_TechTargetType::Plant, row.ID)->Value;
}

int Owned(const TableHeader_FriendsInfo& row) {
    return TechManager::FindTech(Enum_TechTargetType::Friend, row.ID)->Value;
}

std::string NameOf(const Diary::Entry& entry) {
    switch (entry.Type) {
        case Diary::Kind::Plant: return TableDataManager::GetValueOrNull<TableHeader_PlantsInfo>(entry.ID)->Name;
        case Diary::Kind::Friend: return TableDataManager::GetValueOrNull<TableHeader_FriendsInfo>(entry.ID)->Name;
        case Diary::Kind::Skill: return fmt::format("skill {}", entry.ID);
        default: return fmt::format("grade {}", entry.ID);
    }
}

} // namespace

void Diary::Look(TimeSpan age) {
    const IGSkyvine& tree = *ZQGameManager::Instance->Skyvine;
    const auto note = [&](Kind type, int id) {
        // The search keeps one entry per type and ID, with the age and tree level of the look that
        // first saw it. Entries stay in order of age as long as callers never pass a smaller age.
        if (!When(type, id)) entries.push_back({age, type, id, tree.GetLevel()});
    };
    // Only the current grade is noted, so a grade that came and went between two looks leaves no
    // entry.
    note(Kind::Grade, tree.ModelGrade());
    for (const auto& row : TableDataManager::Rows<TableHeader_PlantsInfo>()) {
        if (Owned(row) > 0) note(Kind::Plant, row.ID);
    }
    for (const auto& row : TableDataManager::Rows<TableHeader_FriendsInfo>()) {
        if (Owned(row) > 0) note(Kind::Friend, row.ID);
    }
    for (const auto& row : TableDataManager::Rows<TableHeader_SkillInfo>()) {
        if (SkillManager::GetlLevel(row.ID) != SkillManager::LOCK_KEY) note(Kind::Skill, row.ID);
    }
}

std::optional<TimeSpan> Diary::When(Kind type, int id) const {
    for (const Entry& entry : entries) {
        if (entry.Type == type && entry.ID == id) return entry.Age;
    }
    return std::nullopt;
}

bool Diary::IsGardenComplete() {
    // A plant counts once owned, but a friend needs its full `MaxNum`. The grade is tested first,
    // which spares the table scans until the tree is done.
    return ZQGameManager::Instance->Skyvine->ModelGrade() == IGConstValue::MaxModelGrade &&
           std::ranges::all_of(TableDataManager::Rows<TableHeader_PlantsInfo>(),
                               [](const auto& row) { return Owned(row) > 0; }) &&
           std::ranges::all_of(TableDataManager::Rows<TableHeader_FriendsInfo>(),
                               [](const auto& row) { return Owned(row) == row.MaxNum; });
}

void Diary::Print() const {
    for (const Entry& entry : entries) {
        const int seconds = static_cast<int>(entry.Age.TotalSeconds());
        // Days count from 1 and the clock restarts with each. An age of 93784 seconds prints as
        // day 2 +02:03:04.
        fmt::print("day {:2} +{:02}:{:02}:{:02}  level {:4}  {}\n", seconds / 86400 + 1, seconds / 3600 % 24,
                   seconds / 60 % 60, seconds % 60, entry.TreeLevel, NameOf(entry));
    }
    fmt::print("\n");
}
