/*
 * Keeps the register of the garden's units, by unique index, with the record of each beside it.
 * `CreateUnit` is the one way in: it checks the record, makes the node from a template and
 * registers both. The lookups and counts walk that register, and `GetState` hands its records over
 * for saving. Removal takes the entry out before destroying the node, and the bulk removals also
 * clear what the units added to production.
 */
#include "world/units/UnitManager.h"

#include <algorithm>

#include "economy/production/CoefficientManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "world/units/IGFlower.h"
#include "world/units/IGFriends.h"
#include "world/units/IGSkyvine.h"
#include "world/units/IGTreasure.h"

namespace {

/// A damaged save can hold a record of another class than its unit type needs.
bool FitsItsType(const IGUnitInfo& info) {
    switch (info.UnitType) {
        case eUnitType::Friends: return dynamic_cast<const IGUnitCollectInfo*>(&info);
        case eUnitType::Treasure: return dynamic_cast<const IGUnitSpecialInfo*>(&info);
        // The tree and the plants both grow, so they need the same class; a type not named here is
        // held to it as well.
        default: return dynamic_cast<const IGUnitLevelupInfo*>(&info);
    }
}

void DestroyNodeOf(const IGUnit* unit) {
    if (unit) unit->Owner().Destroy();
}

} // namespace

std::string UnitManager::TemplateKey(eUnitType type, std::string_view preFabName) {
    return Format("PreFab/Units/{0}/{1}", type, preFabName);
}

template <class T>
T* UnitManager::CreateUnit(const std::shared_ptr<IGUnitInfo>& info) {
    // Whatever is thrown inside ends as a log line and a null, so one damaged record cannot stop
    // the others from loading.
    try {
        // Other methods, such as `GetGroupHeadCount`, cast a record by its type without a check.
        // They rely on this line keeping misfits out.
        if (!FitsItsType(*info)) throw std::runtime_error("the record does not fit its unit type");
        if (IGUnit* registered = GetUnit(info->UniqueIndex)) {
            // Asking twice for the same index gives the unit already there, which keeps its own
            // record.
            if (T* unit = dynamic_cast<T*>(registered)) return unit;
            throw std::runtime_error(Format("index {0} belongs to a unit of another kind", info->UniqueIndex));
        }

        Node* node = Templates::Instantiate(TemplateKey(info->UnitType, info->PreFabName));
        if (!node) {
            Log::Error("PreFab is null!\nMayBe wrong prefab path : ({}:{})", info->PreFabName, info->UniqueIndex);
            return nullptr;
        }
        T& unit = node->GetOrAdd<T>();
        unit.SetUnitBasicInfo(info);
        // Registered only once the unit holds its record, so an entry never has one without the
        // other at the start.
        Units[info->UniqueIndex] = {unit, info};
        return &unit;
    } catch (const std::exception& failure) {
        Log::Error("CreateUnit failed : {}\n{}", info->PreFabName, failure.what());
        return nullptr;
    }
}

// The template's body is in this file, so a new class of unit needs its own line here, or its
// callers will not link.
template IGSkyvine* UnitManager::CreateUnit(const std::shared_ptr<IGUnitInfo>&);
template IGFlower* UnitManager::CreateUnit(const std::shared_ptr<IGUnitInfo>&);
template IGFriends* UnitManager::CreateUnit(const std::shared_ptr<IGUnitInfo>&);
template IGTreasure* UnitManager::CreateUnit(const std::shared_ptr<IGUnitInfo>&);

IGUnit* UnitManager::GetUnit(int uniqueIndex) const {
    const Entry* entry = Units.Find(uniqueIndex);
    return entry ? entry->Unit.Get() : nullptr;
}

IGUnitInfo* UnitManager::GetUnitInfo(int uniqueIndex) const {
    const Entry* entry = Units.Find(uniqueIndex);
    return entry ? entry->Info.get() : nullptr;
}

std::vector<int> UnitManager::GetKeyList(eUnitType unitType) const {
    // The keys are a copy, so a caller may remove units while it walks them.
    std::vector<int> keys;
    for (const auto& [index, entry] : Units) {
        if (entry.Info->UnitType == unitType) keys.push_back(index);
    }
    return keys;
}

int UnitManager::Count(eUnitType unitType, auto matches) const {
    return static_cast<int>(std::ranges::count_if(Units, [&](const auto& keyed) {
        // The type is tested first, and `matches` runs only for entries of that type. This is what
        // lets a caller cast the record to that type's class.
        return keyed.second.Info->UnitType == unitType && matches(keyed.second);
    }));
}

bool UnitManager::AnyFriend(int groupID) const {
    return Count(eUnitType::Friends, [&](const Entry& entry) { return entry.Info->GroupID == groupID; }) > 0;
}

bool UnitManager::AnyType(eUnitType unitType) const {
    return Count(unitType, [](const Entry&) { return true; }) > 0;
}

int UnitManager::GetUniqueIndexByGroup(int groupIndex) const {
    // The next number in the group: with a group index of 200 and three friends in it, the new one
    // gets 203.
    const int index = groupIndex + GetGroupHeadCount(groupIndex);
    if (Units.Contains(index)) Log::Warning("UniqueIndex exist : {}", index);
    return index;
}

int UnitManager::GetGroupHeadCount(int groupIndex) const {
    return Count(eUnitType::Friends, [&](const Entry& entry) {
        return static_cast<const IGUnitCollectInfo&>(*entry.Info).GroupIndex == groupIndex;
    });
}

std::optional<UnitManager::PositionInfos> UnitManager::GetPositionInfos(int groupIndex) const {
    PositionInfos positions;
    for (const auto& [index, entry] : Units) {
        // The number is compared with the record's `GroupID`, and units of every type can match.
        // Entries whose node is gone are left out.
        if (entry.Unit && entry.Info->GroupID == groupIndex) positions.emplace_back(index, entry.Unit->Owner().Position());
    }
    // No match gives an empty optional, so a caller that gets a list can count on at least one
    // place in it.
    return positions.empty() ? std::nullopt : std::optional(std::move(positions));
}

int UnitManager::GetFriendsCount() const {
    return Count(eUnitType::Friends, [](const Entry&) { return true; });
}

int UnitManager::GetFriendsCount(Enum_ResourceType reqResourceType) const {
    return Count(eUnitType::Friends, [&](const Entry& entry) {
        // Friends not yet opened are left out, as are those without a living unit to ask.
        return entry.Info->IsOpenedFirstTime && entry.Unit && entry.Unit->RequestResource == reqResourceType;
    });
}

int UnitManager::GetPlantsLevel() const {
    int levels = 0;
    for (const auto& [index, entry] : Units) {
        // Only plants add to the sum; the tree has levels too, but they do not count here.
        if (entry.Unit && entry.Info->UnitType == eUnitType::Flower) levels += entry.Unit->GetLevel();
    }
    return levels;
}

UnitManagerState UnitManager::GetState() {
    // Has to come first: the records learn where their units stand now only through this call.
    UpdateTransform_ToUnitInfoAll();
    UnitManagerState state;
    state.FriendOffset = FriendOffset;
    state.UniqueIndexChecker = UniqueIndexChecker;
    // The records are shared, not copied, so later changes in the garden show in the state as
    // well.
    for (const auto& [index, entry] : Units) state.UnitInfos[index] = entry.Info;
    return state;
}

void UnitManager::UpdateTransform_ToUnitInfoAll() {
    for (const auto& [index, entry] : Units) {
        if (entry.Unit) entry.Unit->UpdateTransform_ToUnitInfo();
    }
}

void UnitManager::RemoveAllUnit() {
    Log::Info("Remove Count : {}", Units.size());
    // The register is emptied before the first node goes, so code that runs during the destruction
    // finds no half-removed units.
    for (const auto& [index, entry] : std::exchange(Units, {})) {
        // The tree loses its entry like the rest, but its node stays in the scene.
        if (entry.Info->UnitType != eUnitType::Skyvine) DestroyNodeOf(entry.Unit);
    }
    CoefficientManager::ClearAbility();
    CoefficientManager::ClearPlants();
}

void UnitManager::RemoveAllUnit(eUnitType unitType) {
    Log::Info("Remove Count : {}", Units.size());
    // Unlike the full removal, this spares no type: asked for the tree, it destroys its node too.
    for (int index : GetKeyList(unitType)) Remove(index);
    if (unitType == eUnitType::Flower) CoefficientManager::ClearPlants();
    if (unitType == eUnitType::Friends) CoefficientManager::ClearAbility();
}

void UnitManager::RemoveUnit(int index) {
    Log::Info("Remove index : {}", index);
    Remove(index);
}

void UnitManager::Remove(int index) {
    // Fetched before the entry is erased, since afterwards the index leads nowhere. An unknown
    // index does nothing.
    const IGUnit* unit = GetUnit(index);
    Units.Erase(index);
    DestroyNodeOf(unit);
}

void UnitManager::RegenerateHeart_ToFriends(Enum_ResourceType resType, double resValue) {
    const std::vector<int> friends = GetKeyList(eUnitType::Friends);
    if (friends.empty()) return;
    auto* drawn = static_cast<IGFriends*>(GetUnit(friends[Random::Range(0, static_cast<int>(friends.size()))]));
    // A single friend is drawn. If it already has a resource bubble set up, this heart is dropped
    // and no other friend is tried.
    if (drawn && !drawn->IsResSBSettedUp()) drawn->SetSB_Heart(resType, resValue);
}
