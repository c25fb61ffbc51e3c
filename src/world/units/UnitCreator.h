#pragma once

#include <memory>

#include "world/units/UnitManager.h"

class Ground;
class IGSkyvine;
struct TableHeader_FriendsInfo;
struct TableHeader_PlantsInfo;
struct TableHeader_SkyvineInfo;
struct TableHeader_TreasuresInfo;

/// Fills the garden: from the save at the start of the main scene, and from table rows afterwards. It puts each unit on
/// the ground and registers what the unit adds to production. A unit that cannot be made is logged and gives null.
class UnitCreator : public Component {
public:
    static inline Handle<UnitCreator> Instance;
    /// The running scene's registry; null before `Initialize` and after the scene.
    static inline ::UnitManager* UnitManager = nullptr;

    /// Makes the registry, the saved units and the treasures.
    void Initialize();
    /// Empties the state.
    void CreateUnitAll(UnitManagerState& state);
    IGUnit* CreateIGUnit(const std::shared_ptr<IGUnitInfo>& info);

    /// At level 0: the caller goes on to the record's `OnLevelUpCallBack`.
    IGUnit* CreatePlant(int uniqueIndex, const TableHeader_PlantsInfo* row);
    /// The caller goes on to `IGFriends::OnAddFriend`.
    IGUnit* CreateFriend(int groupIndex, const TableHeader_FriendsInfo* row);
    IGUnit* CreateTreasure(int uniqueIndex, const TableHeader_TreasuresInfo* row);
    void CreateTreasures();
    IGUnit* CreateSkyvine(int uniqueIndex, const TableHeader_SkyvineInfo* row);
    /// The tree at level 1, at once.
    void CreateSkyvine();
    /// Prepares the tree out of sight, for `FinishCreateSkyvine`.
    void NewCreateSkyvine();
    /// Shows the prepared tree and raises it to level 1. If there can be none, it ends with the data-error popup.
    Routine FinishCreateSkyvine();

    void UpdateickInfo(int plantID, double tickValue);
    void CreateTemporaryObjectInGround(Node& object);

    IGUnit* GetUnit(int uniqueIndex) const;
    IGUnitInfo* GetUnitInfo(int uniqueIndex) const;
    int GetFriendsCount(Enum_ResourceType reqResourceType) const;
    int GetGroupHeadCount(int groupIndex) const;
    void UpdateTransform_ToUnitInfoAll();

protected:
    void OnAwake() override { Instance = this; }
    void OnDestroy() override;

private:
    template <class T>
    T* Place(const std::shared_ptr<IGUnitInfo>& info);
    Routine PrepareSkyvine();

    Handle<Ground> groundPlane;
    ::UnitManager unitManager;
    const Quat RotOnCreate = Euler(0, 180, 0);
    /// The preparation has ended, with a tree or without.
    bool IsCreateSkyvine = false;
};
