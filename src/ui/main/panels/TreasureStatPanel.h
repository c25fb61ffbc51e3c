#pragma once

#include <set>

#include "ui/main/panels/DescriptionPanel.h"

class TreasureStatBoard;

/// Describes a treasure and pays it out, once.
class TreasureStatPanel : public DescriptionPanel {
public:
    void SetUnit(IGUnit* unit, std::function<void()> onCloseCallback);
    /// Takes the treasure.
    void OnClickButton();
    void OnClickExitButton() { SetReleaseUnit(); }

    Handle<TreasureStatBoard> Board;

private:
    Routine VanishingUnit(Handle<IGUnit> treasure);

    /// The unique indexes of the treasures that are paid and still shrinking.
    std::set<int> vanishing;
};
