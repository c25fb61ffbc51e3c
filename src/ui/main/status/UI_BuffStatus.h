#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

class Grid;
class Label;

/// One buff's icon and remaining time.
class UI_UserBuff : public Component {
public:
    /// "02:05", and from an hour on "01:02:05".
    void ShowTime(float seconds);

    /// A skill's ID or a buff row's.
    int SkillID = 0;
    bool IsInGrid = false;
    Handle<Label> BuffValue;

private:
    int shownSeconds = -1;
};

/// The buff bar: an entry for every running buff, oldest first. It keeps up while it is hidden.
class UI_BuffStatus : public Component {
public:
    void ChangeUIMode(eUIMode mode);
    void IncludeInGrid(UI_UserBuff& buff);
    void ExcludeInGrid(UI_UserBuff& buff);

    std::vector<Handle<UI_UserBuff>> UIBuffList;
    /// On a child node.
    Handle<Grid> GridObject;

    void OnStart() override;
    void OnFixedStep() override;
};
