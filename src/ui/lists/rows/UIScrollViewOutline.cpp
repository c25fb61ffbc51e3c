/*
 * Builds rows from templates, stacks them downwards, and keeps them redrawn, sorted and pruned.
 * `Fill` feeds a table to `AddItem` over many frames, and `Append` creates, places and binds each
 * row before it joins `items`. `YOffset` is shared by appending and sorting, and has to point just
 * below the last row after either. Removal takes two steps: rows are queued in `deleteList`, then
 * destroyed by `UpdateItem`, which closes the gaps by sorting.
 */
#include "ui/lists/rows/UIScrollViewOutline.h"

#include <algorithm>

#include "data/tables/CommonConfig.h"
#include "data/tables/TableDataManager.h"
#include "economy/goals/AchievementManager.h"
#include "economy/goals/CollectionManager.h"
#include "economy/goals/DailyMissionManager.h"
#include "engine/widgets/Grid.h"
#include "ui/lists/rows/RowTemplate.h"
#include "ui/lists/rows/UIItemAchievement.h"
#include "ui/lists/rows/UIItemCollection.h"
#include "ui/lists/rows/UIItemDailyMission.h"
#include "ui/lists/rows/UIItemHistory.h"

namespace {

using Config = TableEnum_CommonConfig;
using RowKind = UIScrollViewOutline::RowKind;

const IRefreshInfo* FindRecord(RowKind kind, int id) {
    switch (kind) {
        case RowKind::Achievement: return AchievementManager::GetUserInfoOrNull(id);
        case RowKind::DailyMission: return DailyMissionManager::GetUserInfoOrNull(id);
        case RowKind::Collection: return CollectionManager::GetUserInfoOrNull(id);
    }
    return nullptr;
}

} // namespace

int CollectionComparer(const UIItemBase& first, const UIItemBase& second) {
    const auto* a = dynamic_cast<const UIItemCollection*>(&first);
    const auto* b = dynamic_cast<const UIItemCollection*>(&second);
    if (!a || !b) return 0;
    // An open row against a locked one gives 0 - 1 = -1 and comes first. With equal locks, IDs 3
    // and 7 give 0 - 1 = -1 as well; comparing instead of subtracting the IDs cannot overflow.
    return a->IsLock != b->IsLock ? a->IsLock - b->IsLock : (a->ID > b->ID) - (a->ID < b->ID);
}

int HistoryComparer(const UIItemBase& first, const UIItemBase& second) {
    const auto* a = dynamic_cast<const UIItemHistory*>(&first);
    const auto* b = dynamic_cast<const UIItemHistory*>(&second);
    if (!a) return -1;
    if (!b) return 1;
    return static_cast<int>(a->SelectType) - static_cast<int>(b->SelectType);
}

// Filling

template <class Record>
Routine UIScrollViewOutline::Fill(const std::vector<Record>* rows, std::string_view missingMessage) {
    if (!rows) {
        Log::Error("{}", missingMessage);
        co_return;
    }
    // The loop holds references into the table across frames, so the vector must stay alive and
    // unchanged until the routine ends.
    for (const Record& row : *rows) {
        // Record types without an `IsShow` field compile without this test, and all their rows are
        // added. A skipped row costs no frame.
        if constexpr (requires { row.IsShow; }) {
            if (!row.IsShow) continue;
        }
        AddItem(&row);
        co_await NextFrame();
    }
    Anchor_UIGrid->Reposition();
}

Routine UIScrollViewOutline::Initialize(const std::vector<TableHeader_AchievementInfo>* rows) {
    // The message is a literal, so the view of it stays valid while the routine is suspended.
    return Fill(rows, "achievementIter is null!!");
}

Routine UIScrollViewOutline::Initialize(const std::vector<TableHeader_DailyMission>* rows) {
    return Fill(rows, "dailymissionIter is null!!");
}

Routine UIScrollViewOutline::Initialize(const std::vector<TableHeader_CollectionInfo>* rows) {
    return Fill(rows, "collectionIter is null!!");
}

template <class Row>
Row* UIScrollViewOutline::CreateItem(std::string_view path) {
    return InstantiateRow<Row>(path, Anchor_UIGrid->Owner());
}

template <class Row>
Row* UIScrollViewOutline::Append(std::string_view path, const auto& record) {
    Row* item = CreateItem<Row>(path);
    // Leaves before `YOffset` moves, so a failed template makes no gap in the list.
    if (!item) return nullptr;
    // Rows go down by a negative step while a cell's height is positive: -130 becomes 130. Set at
    // each append, so a step changed after creation still reaches the grid.
    Anchor_UIGrid->CellSize.y = -YOffsetLength;
    PlaceNext(*item);
    item->Owner().SetLocalScale(1);
    item->SetPreFab(record);
    items.emplace_back(item);
    return item;
}

void UIScrollViewOutline::PlaceNext(const UIItemBase& item) {
    // Uses the offset first and advances it afterwards: with a step of -130 the rows stand at 0,
    // -130 and -260, and the next one is due at -390.
    item.Owner().SetLocalPosition({XOrigin, YOffset, 0});
    YOffset += YOffsetLength;
}

void UIScrollViewOutline::AddItem(const TableHeader_AchievementInfo* row) {
    Append<UIItemAchievement>(CommonConfig::GetValue(Config::AchievementOutlinePreFabPath), row);
}

void UIScrollViewOutline::AddItem(const TableHeader_DailyMission* row) {
    Append<UIItemDailyMission>(CommonConfig::GetValue(Config::MissionOutlinePreFabPath), row);
}

void UIScrollViewOutline::AddItem(const TableHeader_CollectionInfo* row) {
    Append<UIItemCollection>(CommonConfig::GetValue(Config::CollectionOutlinePreFabPath), row);
}

void UIScrollViewOutline::AddItem(const GameLogHistoryInfo& info, UIItemHistory::Del onDelete, bool checkDuplicate) {
    if (checkDuplicate) {
        // Finds only the first row with this ID. If that is no play-log line, a new row is added
        // after all.
        const auto same = std::ranges::find(items, info.ID, [](const auto& item) { return item->ID; });
        auto* line = same != items.end() ? dynamic_cast<UIItemHistory*>(same->Get()) : nullptr;
        // The rebound row keeps its place and its earlier callback; the `onDelete` passed in is
        // dropped.
        if (line) return line->SetPreFab(info);
    }
    if (auto* line = Append<UIItemHistory>(info.OutlinePreFabPath, info)) line->deleteCallback = std::move(onDelete);
}

// Keeping up to date

void UIScrollViewOutline::AddDeleteItem(UIItemBase* item) {
    deleteList.emplace_back(item);
}

void UIScrollViewOutline::RefreshGrid(RowKind kind) {
    for (UIItemBase* item : items) {
        // Rows without a record keep their last look.
        if (const IRefreshInfo* record = FindRecord(kind, item->ID)) item->RefreshPreFab(record);
    }
}

void UIScrollViewOutline::UpdateItem() {
    if (!IsLive()) return;
    // Rows come before the removal, so one that gets queued by its callback during this loop is
    // destroyed in the same call.
    for (UIItemBase* item : items) item->UpdateItem();
    if (deleteList.empty()) return;

    for (UIItemBase* item : deleteList) {
        // A row may be queued twice or be destroyed by then; its handle reads as null and is
        // passed over.
        if (item) item->Owner().Destroy();
    }
    deleteList.clear();
    // Must follow the destruction, as it finds the dead rows by their null handles. `Sort`
    // dereferences each handle and needs them gone.
    std::erase_if(items, [](const auto& item) { return !item; });
    Sort(HistoryComparer);
}

void UIScrollViewOutline::Sort(const std::function<int(const UIItemBase&, const UIItemBase&)>& comparer) {
    std::ranges::stable_sort(items, [&](const auto& a, const auto& b) { return comparer(*a, *b) < 0; });
    // Placing every row again from 0 closes gaps and leaves the offset right for the next append:
    // three rows with a step of -50 end at -150.
    YOffset = 0;
    for (int index = 0; const UIItemBase* item : items) {
        item->Owner().SetSiblingIndex(index++);
        PlaceNext(*item);
    }
    Anchor_UIGrid->RepositionLater();
}
