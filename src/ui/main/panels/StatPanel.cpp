/*
 * Rebuilds both tables each time the Stat mode is entered, before the panel shows, and hides it in
 * any other mode.
 */
#include "ui/main/panels/StatPanel.h"

#include "data/tables/CommonConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "ui/main/panels/StatTable.h"

void StatBoard::OnRefresh() {
    const std::string& path = CommonConfig::GetValue(TableEnum_CommonConfig::StatTableItemPreFabPath);
    if (path.empty()) return Log::Error("Initialize() Prefab Path is null");
    BaseStat->OnRefresh(path);
    SpecialStat->OnRefresh(path);
    // Must follow the first table's refresh, since its height depends on its new row count.
    SpecialStat->Owner().SetLocalPosition({0, BaseStat->Owner().LocalPosition().y - BaseStat->GetYSize(), 0});
}

void StatPanel::ChangeUIMode(eUIMode mode) {
    if (mode != eUIMode::Stat) return Hide();
    Board->OnRefresh();
    Show();
}
