#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Grid;
class UI_SkillGridItem;

/// A plain grid of the skills' use items, without subtitles, recharge or level-ups.
class UnitContent : public Component {
public:
    void Initialize();
    void RefreshGrid();

    Handle<Grid> SkillViewGrid;
    bool IsInitialize = false;
    std::vector<Handle<UI_SkillGridItem>> items;
};
