#pragma once

#include "engine/scene/Component.h"

struct TableHeader_AttendanceInfo;

/// The attendance calendar: a cell for each day.
class UIFixedCellOutline : public Component {
public:
    void AddItem(const TableHeader_AttendanceInfo* row);
};
