#pragma once

#include <string>
#include <vector>

#include "ui/lists/shop/UI_IC_LevelUpObject.h"

struct IGUnitLevelupInfo;
struct TableHeader_PlantsInfo;

/// A plant in the shop: its yield and level, and the button that plants or levels it.
class UI_IC_Flower : public UI_IC_LevelUpObject {
public:
    void SetStaticInfo(const TableHeader_PlantsInfo* info);
    void CraeteShopPlants();

    Enum_TechTargetType GetTechTargetType() const override { return Enum_TechTargetType::Plant; }
    int GetTableID() const override { return UniqueIndex; }
    bool IsReqResourceType(Enum_ResourceType type) const override;
    Vec3 GetPositionInTableInfo() const override;
    void OnRefresh_Locked() override;
    void OnRefresh_Unlockable() override;
    void OnRefresh_LackedResource() override;
    void OnRefresh_Unlocked() override;
    void OnUnlock() override;
    void OnLevelup() override;

    std::vector<Handle<UI_TechReq>> ReqTech;
    /// Stands in for the button and the gauge of a plant that cannot be levelled.
    Handle<Node> LevelUpLockImage;

private:
    void ShowUnopened();
    Enum_ResourceType PayingResource() const;
    /// A base yield with the present multipliers.
    std::string ShownProduction(double amount) const;
    /// Null while the plant is not in the garden.
    IGUnitLevelupInfo* Record() const;

    const TableHeader_PlantsInfo* tableInfo = nullptr;
};
