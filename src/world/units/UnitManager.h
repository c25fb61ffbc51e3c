#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/save/ManagerStates.h"
#include "engine/core/OrderedMap.h"
#include "world/units/IGUnit.h"

/// The live units of the garden by unique index, in the order of their creation. All kinds share one index space: the
/// tree has 1, a plant or treasure its row's ID, and the friends of a row count up from that row's ID.
class UnitManager {
public:
    using UnitManagerState = ::UnitManagerState;
    using PositionInfos = std::vector<std::pair<int, Vec3>>;

    /// The key of a unit's template.
    static std::string TemplateKey(eUnitType type, std::string_view preFabName);

    void Initialize() {}
    /// Makes the record's unit, or gives the one that already has its index and drops the record. Null, after an error
    /// line, without a template or when that unit is of another kind. `T` is one of the four kinds of unit.
    template <class T>
    T* CreateUnit(const std::shared_ptr<IGUnitInfo>& info);

    IGUnit* GetUnit(int uniqueIndex) const;
    /// Each unit that is alive, in the order of creation.
    template <class Visit>
    void ForEachUnit(Visit visit) const {
        for (const auto& [index, entry] : Units) {
            if (entry.Unit) visit(*entry.Unit);
        }
    }
    IGUnitInfo* GetUnitInfo(int uniqueIndex) const;
    std::vector<int> GetKeyList(eUnitType unitType) const;
    bool AnyFriend(int groupID) const;
    bool AnyType(eUnitType unitType) const;
    /// The index for the group's next friend.
    int GetUniqueIndexByGroup(int groupIndex) const;
    int GetGroupHeadCount(int groupIndex) const;
    /// The unique index and world position of each unit of the group; nothing for a group without units.
    std::optional<PositionInfos> GetPositionInfos(int groupIndex) const;
    int GetFriendsCount() const;
    /// Those paid in the resource, among the friends that the shop lists.
    int GetFriendsCount(Enum_ResourceType reqResourceType) const;
    int GetPlantsLevel() const;

    /// Shares the units' records, with their present poses written into them.
    UnitManagerState GetState();
    void UpdateTransform_ToUnitInfoAll();

    /// Leaves the tree's node to the scene.
    void RemoveAllUnit();
    void RemoveAllUnit(eUnitType unitType);
    void RemoveUnit(int index);

    /// Draws one friend, which gets the heart unless it already holds one.
    void RegenerateHeart_ToFriends(Enum_ResourceType resType, double resValue);

    void ExportTreasure() {}
    void ExportPlantsPosition() {}
    void ExportFriendsPosition() {}
    void FreezeFriends(bool /*isFreeze*/) {}

    int FriendOffset = 2000;

private:
    /// The record stays readable, and is still saved, when a closing scene has already destroyed the unit.
    struct Entry {
        Handle<IGUnit> Unit;
        std::shared_ptr<IGUnitInfo> Info;
    };

    int Count(eUnitType unitType, auto matches) const;
    void Remove(int index);

    OrderedMap<int, Entry> Units;
    OrderedMap<int, bool> UniqueIndexChecker;
};
