#pragma once

#include <functional>

#include "engine/scene/Component.h"

class UIItemBase;
struct GameLogHistoryInfo;

/// A vertical list of rows made from templates: the trophy modal's three tabs and the play log.
class UIScrollViewOutline : public Component {
public:
    /// Adds a play-log row, which calls `onDelete` when its time is over. With `checkDuplicate`, a row of the same ID
    /// is refreshed instead.
    void AddItem(const GameLogHistoryInfo& info, std::function<void(UIItemBase*)> onDelete, bool checkDuplicate);
    /// The row goes at the list's next update.
    void AddDeleteItem(UIItemBase* item);
};
