#pragma once

#include "ui/main/UIMode.h"
#include "ui/main/panels/DetailPanel.h"

class Button;
class IGSkyvine;
class SkyvineBoard;
class SkyvineSkillView;
struct TableHeader_SkillInfo;

/// The tree's level-up board and its skills. Every operation also works while it is closed, and without a tree.
class SkyvinePanel : public DetailPanel {
public:
    void ChangeUIMode(eUIMode mode);
    void SetUnit(IGSkyvine* unit);
    /// Buys the next level, if the wallet allows.
    void OnClickButton();
    void RefreshSkillView();
    void RefreshSkillView(const TableHeader_SkillInfo* info);

    // All 0 without a tree.
    int GetSkyvineGrade() const;
    int GetSkyvineLevel() const;
    int GetSkyvineCurrentLevelCap() const;

    /// Null until the tree exists.
    Handle<IGSkyvine> Unit;
    Handle<SkyvineBoard> Board;
    Handle<Button> CancelButton;

    void OnEnable() override;

private:
    SkyvineSkillView* FindSkillView() const;
};
