#pragma once

#include "ui/main/panels/UI_SkillGridItem.h"

/// Sells a skill's next level for gems. The price stands in the row of the owned level, and is 0 in the last.
class UI_SkillLevelUpGridItem : public UI_SkillGridItem {
public:
    void UpdateItem() override;
    void RefreshTimePrefab() override;
    void RefreshPrefab() override;
    void OnClickButton() override;

    Handle<Node> ButtonObject;
    /// Shown while there is a level to buy.
    Handle<Node> LevelUpObject;
    Handle<Node> MaxLevelObject;

private:
    bool HasLevelForSale() const;
    bool Upgrade();
};
