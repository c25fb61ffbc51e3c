#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class UICellBase;
struct TableHeader_AttendanceInfo;

/// The attendance calendar: a cell for each day, filled row by row. A cell is drawn once, when it is added.
class UIFixedCellOutline : public Component {
public:
    /// The day after the last one claimed; after the table's last day it is day 1 again.
    static int NextDayToClaim();

    void AddItem(const TableHeader_AttendanceInfo* row);
    /// Null when that day has no cell.
    UICellBase* FindItem(int id) const;

    float xOrigin = 0;
    float yOrigin = 0;
    /// Where the next cell goes.
    float xOffset = 0;
    float yOffset = 0;
    float xOffsetLength = 0;
    float yOffsetLength = 0;
    /// The cells' parent, which stands at the middle of the first one.
    Handle<Node> anchorUIGrid;
    std::vector<Handle<UICellBase>> items;

private:
    /// Null when the template does not make such a cell.
    template <class Cell>
    Cell* CreateItem(std::string_view path);
};
