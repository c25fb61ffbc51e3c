#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

class Label;
class Table;
class UI_SkillGridBase;
struct TableHeader_SkillInfo;

/// The list in the tree's panel: the skills, the video that recharges them, and their level-ups. It is built when it
/// is first shown, and steps its items.
class SkyvineSkillView : public Component {
public:
    void Initialize();
    void RefreshSubTitle();
    /// Redraws every item from the managers.
    void RefreshGrid();
    /// Has the items of this skill read its level again.
    void RefreshGrid(const TableHeader_SkillInfo* info);

    Handle<Table> skillTable;
    bool IsInitialize = false;
    OrderedMap<std::string, Handle<Label>> SubTitleKeyLabels;
    std::vector<Handle<UI_SkillGridBase>> SkillItems;

    void OnEnable() override { RefreshSubTitle(); }
    void OnStart() override { Initialize(); }
    void OnFixedStep() override;

private:
    void InitializeSubTitle(const std::string& key);
    void InitializeBuff();
    void InitializeLevelUp();
    /// The recharge item has no skill.
    void AddItem(const std::string& templatePath, std::string name, const TableHeader_SkillInfo* info = nullptr);
};
