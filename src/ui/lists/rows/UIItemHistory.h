#pragma once

#include <functional>

#include "economy/rewards/GameLogHistoryInfo.h"
#include "engine/core/DateTime.h"
#include "ui/lists/rows/UIItemBase.h"

/// A line of the play log, which asks to be removed when its time is over. Only `Text` lines have words.
class UIItemHistory : public UIItemBase {
public:
    using Del = std::function<void(UIItemBase*)>;

    void SetPreFab(const GameLogHistoryInfo& info);
    void RefreshPreFab(const IRefreshInfo* info = nullptr) override;
    void UpdateItem() override;

    GameLogHistoryInfo::HistoryType SelectType{};
    /// On the device's local clock.
    DateTime EndTime;
    DateTime LastUpdateLocal;
    DateTime LastUpdateUtc;
    double AcquiredValue = 0;
    Del deleteCallback;
};
