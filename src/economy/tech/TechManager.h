#pragma once

#include <map>
#include <memory>
#include <vector>

#include "economy/tech/TechInfo.h"

class IGUnit;

/// The unlock tree: what each friend, plant and tree row needs and costs. Built from the tables when the main scene
/// starts and fed by the units; never saved. Its techs stay where they are until `Clear`. Unknown kinds and IDs give
/// null, `None` or an empty list.
class TechManager {
public:
    using TechMap = std::map<int, std::unique_ptr<TechBase>>;
    /// From a tech's ID to the techs that require it.
    using DependantMap = std::map<int, std::vector<TechInfo*>>;

    static void Initialize();
    static void Clear();

    static TechBase* FindTech(Enum_TechTargetType type, int id);
    static eTechState GetTechState(Enum_TechTargetType type, int id);
    static const std::vector<TechBase>* GetRequiredTechInfo(Enum_TechTargetType type, int id);
    /// That tech's requirement on another; its `Value` is what the other must reach.
    static const TechBase* GetRequiredTechInfo(Enum_TechTargetType type, int id, Enum_TechTargetType requiredType,
                                               int requiredID);
    static std::vector<const RequiredResBase*> GetRequiredResInfo(Enum_TechTargetType type, int id);

    /// Adds to a tech and its species, and gives the techs whose state may have changed.
    static std::vector<TechBase*> OnUpdateInfo(Enum_TechTargetType type, int id, int value);
    /// Adds a newly made unit's level.
    static std::vector<TechBase*> OnUpdateInfo(const IGUnit* unit);
    /// The tech, its dependants, then its species' dependants.
    static std::vector<TechBase*> GetLinkedTechInfos(TechBase* tech);

    /// Zeroes the values of all friends, all plants or the tree, for the developer panel.
    static void RestructTechInfo(Enum_TechTargetType type);
    static void RestructTechInfoAll();

    static TechMap* GetTechInfos(Enum_TechTargetType type);
    static DependantMap* GetTargetTechInfos(Enum_TechTargetType type);
};
