/*
 * Keeps the end time of each wait, by ID, in one map for videos and one for skills, and derives
 * the time left from the current clock. Both maps go through the same helpers, so their rules are
 * identical. AdsCoolTimeManager has a map of its own, which the waits kept by CoolTimeManager
 * neither fill nor clear.
 */
#include "economy/skills/CoolTimeManager.h"

#include <algorithm>
#include <vector>

#include "data/tables/TableDataManager.h"
#include "engine/core/Time.h"
#include "services/facade/APIManager.h"

namespace {

using Ends = OrderedMap<int, DateTime>;

// Asked afresh for each operation, so waits move over to server time as soon as it is available.
DateTime Now() {
    const DateTime trusted = APIManager::Instance ? APIManager::Instance->GetServerTime() : DateTime();
    return trusted.IsNever() ? Time::UtcNow() : trusted;
}

// Counts from the later of the stored end and now. A wait with 30 seconds left that gets 60 more
// ends in 90; one that ended 10 seconds ago, or is new, ends in 60.
void Lengthen(Ends& ends, int id, double seconds) {
    DateTime& end = ends[id];
    end = std::max(end, Now()).AddSeconds(seconds);
}

// The output is overwritten even when nothing is found, so a caller never keeps an old end.
bool FindEnd(const Ends& ends, int id, DateTime& end) {
    const DateTime* found = ends.Find(id);
    end = found ? *found : DateTime();
    return found != nullptr;
}

// A finished wait stays in the map until the next Update, hence the floor at 0.
double SecondsLeft(const Ends& ends, int id) {
    const DateTime* end = ends.Find(id);
    return end ? std::max((*end - Now()).TotalSeconds(), 0.0) : 0;
}

// IDs are gathered first and erased afterwards, so the map does not change while it is being
// walked.
void DropFinished(Ends& ends) {
    if (ends.empty()) return;
    const DateTime now = Now();
    std::vector<int> finished;
    for (const auto& [id, end] : ends) {
        if (end <= now) finished.push_back(id);
    }
    for (int id : finished) ends.Erase(id);
}

// Replaces the whole map. The row type picks the table that must still know the ID, and one
// reading of the clock judges all saved waits alike.
template <class Row>
void Restore(Ends& ends, const std::vector<std::pair<int, DateTime>>& saved) {
    ends.clear();
    const DateTime now = Now();
    for (const auto& [id, end] : saved) {
        if (end > now && TableDataManager::GetValueOrNull<Row>(id)) ends[id] = end;
    }
}

} // namespace

// Without a saved state the present waits are left as they are.
void CoolTimeManager::Init(const std::optional<State>& state) {
    if (!state) return;
    Restore<TableHeader_AdsInfo>(AdsCoolTimes, state->adsCoolInfos);
    Restore<TableHeader_SkillInfo>(SkillCoolTimes, state->skillCoolInfos);
}

CoolTimeManager::State CoolTimeManager::GetState() {
    return {{AdsCoolTimes.begin(), AdsCoolTimes.end()}, {SkillCoolTimes.begin(), SkillCoolTimes.end()}};
}

void CoolTimeManager::Clear() {
    AdsCoolTimes.clear();
    SkillCoolTimes.clear();
}

void CoolTimeManager::Update() {
    DropFinished(AdsCoolTimes);
    DropFinished(SkillCoolTimes);
}

void CoolTimeManager::AddAdsCoolTime(int adID, double seconds) {
    Lengthen(AdsCoolTimes, adID, seconds);
}

double CoolTimeManager::GetAdsCoolTime(int adID) {
    return SecondsLeft(AdsCoolTimes, adID);
}

bool CoolTimeManager::GetAdsCoolTime(int adID, DateTime& end) {
    return FindEnd(AdsCoolTimes, adID, end);
}

bool CoolTimeManager::RemoveAdsCoolTime(int adID) {
    return AdsCoolTimes.Erase(adID);
}

void CoolTimeManager::AddSkillCoolTime(int skillID, double seconds) {
    Lengthen(SkillCoolTimes, skillID, seconds);
}

double CoolTimeManager::GetSkillCoolTime(int skillID) {
    return SecondsLeft(SkillCoolTimes, skillID);
}

bool CoolTimeManager::GetSkillCoolTime(int skillID, DateTime& end) {
    return FindEnd(SkillCoolTimes, skillID, end);
}

bool CoolTimeManager::RemoveSkillCoolTime(int skillID) {
    return SkillCoolTimes.Erase(skillID);
}

// An existing end is never replaced; to change it, remove it first.
bool AdsCoolTimeManager::SetCoolTime(int adID, DateTime end) {
    if (coolTimes.Contains(adID)) return false;
    coolTimes[adID] = end;
    return true;
}

bool AdsCoolTimeManager::GetCoolTime(int adID, DateTime& end) {
    return FindEnd(coolTimes, adID, end);
}

bool AdsCoolTimeManager::RemoveCoolTime(int adID) {
    return coolTimes.Erase(adID);
}
