#pragma once

#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

class IGSkyvine;
struct TableHeader_SkillInfo;

/// The tree's level-up board and its skills.
class SkyvinePanel : public Component {
public:
    void ChangeUIMode(eUIMode mode);
    /// Null while there is no tree.
    void SetUnit(IGSkyvine* unit);
    int GetSkyvineLevel() const;
    int GetSkyvineCurrentLevelCap() const;
    void OnClickButton();
    void RefreshSkillView();
    void RefreshSkillView(const TableHeader_SkillInfo* info);
};
