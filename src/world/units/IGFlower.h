#pragma once

#include "world/units/IGLevelUpObject.h"

class Plant;

/// A plant, which adds its yield to the production tick of one resource. Its index is its table row's ID.
class IGFlower : public IGLevelUpObject {
public:
    std::string GetLocalName() const override { return LocalText("plant_name_{0}", GetIndex()); }
    std::string GetLocalDesc() const override { return LocalText("plant_desc_{0}", GetIndex()); }
    Enum_TechTargetType GetTechTargetType() const override { return Enum_TechTargetType::Plant; }

    void OnCreate() override;
    /// False for a plant whose row does not allow level-ups.
    bool CanLevelUp() const override;
    void OnLevelUp() override;

private:
    Handle<Plant> flowerObject;
};
