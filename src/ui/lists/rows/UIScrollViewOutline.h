#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class Grid;
class UIItemBase;
struct GameLogHistoryInfo;
struct TableHeader_AchievementInfo;
struct TableHeader_CollectionInfo;
struct TableHeader_DailyMission;

// Each is negative when `first` comes first.

/// Rewards not yet taken, then by ID.
int CollectionComparer(const UIItemBase& first, const UIItemBase& second);
/// Rows that are no play-log lines, then by the kind of line.
int HistoryComparer(const UIItemBase& first, const UIItemBase& second);

/// A vertical list of rows made from templates: the trophy modal's three tabs and the play log.
class UIScrollViewOutline : public Component {
public:
    enum class RowKind { Achievement, DailyMission, Collection };

    // Each adds one row a frame; null stands for a missing table.
    Routine Initialize(const std::vector<TableHeader_AchievementInfo>* rows);
    Routine Initialize(const std::vector<TableHeader_DailyMission>* rows);
    Routine Initialize(const std::vector<TableHeader_CollectionInfo>* rows);

    void AddItem(const TableHeader_AchievementInfo* row);
    void AddItem(const TableHeader_DailyMission* row);
    void AddItem(const TableHeader_CollectionInfo* row);
    /// Adds a play-log row, which calls `onDelete` when its time is over. With `checkDuplicate`, a row of the same ID
    /// is bound to the entry instead.
    void AddItem(const GameLogHistoryInfo& info, std::function<void(UIItemBase*)> onDelete, bool checkDuplicate);
    /// The row goes at the list's next update.
    void AddDeleteItem(UIItemBase* item);

    /// Redraws every row that has a progress record.
    void RefreshGrid(RowKind kind);
    /// Updates the rows, then removes those that asked for it. A hidden list does neither.
    void UpdateItem();
    /// Equal rows keep their order.
    void Sort(const std::function<int(const UIItemBase&, const UIItemBase&)>& comparer);

    /// In display order.
    std::vector<Handle<UIItemBase>> items;
    std::vector<Handle<UIItemBase>> deleteList;
    float XOrigin = 0;
    /// The first row stands at 0 whatever this says.
    float YOrigin = 0;
    /// Where the next row goes.
    float YOffset = 0;
    float YOffsetLength = -130;
    /// The rows' parent. The list keeps its step and its order of children in line with its own.
    Handle<Grid> Anchor_UIGrid;

private:
    template <class Record>
    Routine Fill(const std::vector<Record>* rows, std::string_view missingMessage);
    /// Null when the template does not make such a row.
    template <class Row>
    Row* CreateItem(std::string_view path);
    /// Creates a row at the bottom and binds it to the record.
    template <class Row>
    Row* Append(std::string_view path, const auto& record);
    void PlaceNext(const UIItemBase& item);
};
