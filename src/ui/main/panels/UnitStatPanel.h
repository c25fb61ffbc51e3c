#pragma once

#include <optional>
#include <vector>

#include "ui/main/panels/DescriptionPanel.h"

class UnitStatBoard;

/// Describes a friend, a plant or the tree, and pages through the others of its kind while the camera follows.
class UnitStatPanel : public DescriptionPanel {
public:
    void SetUnit(IGUnit* unit, std::function<void()> onCloseCallback);
    void SetReleaseUnit() override;
    /// Levels up the plant or the tree.
    void OnClickButton();
    void OnClickPrevUnit() { TurnPage(-1); }
    void OClickNextUnit() { TurnPage(1); }
    /// Shows the unit at this place in the list, if it still exists.
    void ChangeUnit(int listIndex);
    void UpdatePageButton(int listIndex);

    /// The unique indexes of the units of its kind, as they were when it opened.
    std::vector<int> UnitKeyList;
    Handle<UnitStatBoard> Board;

private:
    std::optional<int> CurrentPage() const;
    void TurnPage(int step);
};
