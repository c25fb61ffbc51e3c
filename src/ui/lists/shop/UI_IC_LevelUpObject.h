#pragma once

#include "ui/lists/shop/UI_ItemContainer.h"

class Slider;

/// An item that its button first opens and then levels.
class UI_IC_LevelUpObject : public UI_ItemContainer {
public:
    void OnClickButton() override {
        if (NowTechState() == eTechState::Unlocked) {
            OnLevelup();
        } else if (NowTechState() == eTechState::Unlockable) {
            OnUnlock();
        }
    }
    virtual void OnUnlock() {}
    virtual void OnLevelup() {}

    /// The row's ID, which is also its unit's unique index.
    int UniqueIndex = 0;
    Handle<Label> Level;
    Handle<Label> StepLevel;
    Handle<Slider> LevelUpProgressBar;
    Handle<Label> NextLevelAcqResource;
};
