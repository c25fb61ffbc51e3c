/*
 * Builds the attendance calendar one cell at a time: AddItem places a cell at the current offset,
 * then works out the offset for the next from the number of cells so far.
 */
#include "ui/lists/rows/UIFixedCellOutline.h"

#include <algorithm>

#include "data/tables/CommonConfig.h"
#include "data/tables/TableDataManager.h"
#include "flow/game/ZQGameManager.h"
#include "ui/lists/rows/RowTemplate.h"
#include "ui/lists/rows/UICellAttendance.h"

int UIFixedCellOutline::NextDayToClaim() {
    const int last = ZQGameManager::Instance->AttendanceDay();
    // With 28 rows, day 27 leads to 28 and day 28 to 1. In the latter case AddItem finds no ID
    // below 1, so the calendar starts with nothing checked.
    return last < TableDataManager::Count<TableHeader_AttendanceInfo>() ? last + 1 : 1;
}

template <class Cell>
Cell* UIFixedCellOutline::CreateItem(std::string_view path) {
    return InstantiateRow<Cell>(path, *anchorUIGrid);
}

void UIFixedCellOutline::AddItem(const TableHeader_AttendanceInfo* row) {
    using enum TableEnum_CommonConfig;
    auto* cell = CreateItem<UICellAttendance>(CommonConfig::GetValue(AttendanceOutlinePreFabPath));
    // The offsets have not moved yet, so the next cell takes this place and no gap is left.
    if (!cell) return;
    cell->Owner().SetLocalPosition({xOffset, yOffset, 0});
    cell->Owner().SetLocalScale(1);
    cell->SetPreFab(row, row->ID < NextDayToClaim());
    items.emplace_back(cell);

    // At least one column, as a count of 0 would divide by zero below.
    const size_t columns = std::max(1, CommonConfig::GetValue<int>(AttendanceColumnCount));
    // With 5 columns and 7 cells present, the next goes to column 7 % 5 = 2 of row 7 / 5 = 1, both
    // counted from 0.
    xOffset = xOrigin + xOffsetLength * (items.size() % columns);
    yOffset = yOrigin + yOffsetLength * (items.size() / columns);
}

UICellBase* UIFixedCellOutline::FindItem(int id) const {
    const auto found = std::ranges::find(items, id, [](const auto& cell) { return cell->ID; });
    return found != items.end() ? found->Get() : nullptr;
}
