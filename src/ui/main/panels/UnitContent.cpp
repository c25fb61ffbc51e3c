/*
 * Builds an item under the grid for each row of the skill table and redraws them on request.
 * Initialize stops with an error line if the grid, the table or the path is missing; IsInitialize
 * then stays false, so a later call tries again. Until it succeeds RefreshGrid has no items to
 * redraw.
 */
#include "ui/main/panels/UnitContent.h"

#include "data/tables/CommonConfig.h"
#include "data/tables/TableDataManager.h"
#include "engine/widgets/Grid.h"
#include "ui/main/panels/PanelRows.h"
#include "ui/main/panels/UI_SkillGridItem.h"

void UnitContent::Initialize() {
    if (IsInitialize) return;
    if (!SkillViewGrid) return Log::Error("Initialize() SkillViewGrid is null");
    const auto* skills = TableDataManager::GetEnumeratorOrNull<TableHeader_SkillInfo>();
    if (!skills) return Log::Error("Initialize() SkillInfoTable is null");
    const std::string& path = CommonConfig::GetValue(TableEnum_CommonConfig::SkillGridItemPreFabPath);
    if (path.empty()) return Log::Error("Initialize() Prefab Path is null");

    for (const auto& skill : *skills) {
        if (auto* item = PanelRows::Create<UI_SkillGridItem>(path, SkillViewGrid->Owner())) {
            item->SetSkillInfo(&skill);
            items.push_back(item);
        }
    }
    // Placed once, after the last item is in.
    SkillViewGrid->Reposition();
    IsInitialize = true;
}

void UnitContent::RefreshGrid() {
    for (const auto& item : items) item->RefreshTimePrefab();
}
