#pragma once

#include <string>

#include "data/tables/TableEnums.h"
#include "engine/scene/Node.h"

class Label;
class Plant;
class ShopCharacter;
class Skyvine;

/// A unit's template shown as goods: in a shop row, or in the garden where it would stand. `OnCreate` strips it of
/// everything that acts, and the state operations colour it. Its view shares its node, and so follows its pose.
class IGShopUnit : public Component {
public:
    void SetUnitInfo(int tableIndex, eUnitType unitType, std::string_view prefabName);
    virtual void OnCreate() {}
    virtual void OnRefresh() {}
    virtual void SetPosition(Vec3 position) { Owner().SetLocalPosition(position); }
    virtual void SetRotation(Quat rotation) { Owner().SetLocalRotation(rotation); }
    virtual void SetParentTransform(Node* parent) { Owner().SetParent(parent); }

    virtual void OnHiddenState() {}
    virtual void OnLockedState() {}
    virtual void OnUnlockableState() {}
    virtual void OnLackedResourceState() {}
    virtual void OnUnlockedState() {}
    virtual void Set3DPreview(bool flag) { Is3DPreview = flag; }
    void CreateTextForDebug() {}

    Handle<Label> TextForDebug;
    int TableIndex = 0;
    eUnitType UnitType = eUnitType::Skyvine;
    std::string PrefabName;
    /// It stands in the garden, not in a list.
    bool Is3DPreview = false;

protected:
    void ShowDebugText();
};

/// The preview of a friend, which walks on the spot now and then.
class IGShopFriends : public IGShopUnit {
public:
    void OnCreate() override;
    void OnRefresh() override { ShowDebugText(); }
    void OnHiddenState() override { OnLockedState(); }
    void OnLockedState() override;
    void OnUnlockableState() override;
    void OnLackedResourceState() override;
    void OnUnlockedState() override;
    void Set3DPreview(bool flag) override;

    Handle<ShopCharacter> CharacterRoot;
};

/// The preview of a plant.
class IGShopPlants : public IGShopUnit {
public:
    void OnCreate() override;
    void OnRefresh() override { ShowDebugText(); }
    void OnHiddenState() override { OnLockedState(); }
    void OnLockedState() override;
    void OnUnlockableState() override;
    void OnLackedResourceState() override;
    void OnUnlockedState() override;
    void Set3DPreview(bool flag) override;

    Handle<Plant> PlantRoot;
};

/// The preview of the tree, which no list offers.
class IGShopSkyvine : public IGShopUnit {
public:
    void OnCreate() override;
    void OnRefresh() override { ShowDebugText(); }

    Handle<Skyvine> SkyvineRoot;
};
