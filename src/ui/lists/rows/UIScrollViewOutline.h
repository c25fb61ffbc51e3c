#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

class UIItemBase;
struct GameLogHistoryInfo;
struct TableHeader_AchievementInfo;
struct TableHeader_CollectionInfo;
struct TableHeader_DailyMission;

/// Negative when `first` comes first: rewards not yet taken, then by ID.
int CollectionComparer(const UIItemBase& first, const UIItemBase& second);

/// A vertical list of rows made from templates: the trophy modal's three tabs and the play log.
class UIScrollViewOutline : public Component {
public:
    enum class RowKind { Achievement, DailyMission, Collection };

    // Each adds one row a frame; null stands for a missing table.
    Routine Initialize(const std::vector<TableHeader_AchievementInfo>* rows);
    Routine Initialize(const std::vector<TableHeader_DailyMission>* rows);
    Routine Initialize(const std::vector<TableHeader_CollectionInfo>* rows);
    /// Redraws every row from its progress record.
    void RefreshGrid(RowKind kind);
    void UpdateItem();
    void Sort(const std::function<int(const UIItemBase&, const UIItemBase&)>& comparer);
    /// Adds a play-log row, which calls `onDelete` when its time is over. With `checkDuplicate`, a row of the same ID
    /// is refreshed instead.
    void AddItem(const GameLogHistoryInfo& info, std::function<void(UIItemBase*)> onDelete, bool checkDuplicate);
    /// The row goes at the list's next update.
    void AddDeleteItem(UIItemBase* item);
};
