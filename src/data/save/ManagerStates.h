#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"

struct IGUnitInfo;

// What the managers leave in the save. Each manager knows its own under a nested name, such as `BuffManager::State`.

struct UnitManagerState {
    void Clear() {
        UnitInfos.clear();
        UniqueIndexChecker.clear();
    }

    OrderedMap<int, std::shared_ptr<IGUnitInfo>> UnitInfos; ///< The live units' own records, by unique index.
    OrderedMap<int, bool> UniqueIndexChecker;
    int FriendOffset = 2000;
};

/// IDs with the UTC times at which their cool-downs end.
struct CoolTimeState {
    std::vector<std::pair<int, DateTime>> adsCoolInfos;
    std::vector<std::pair<int, DateTime>> skillCoolInfos;
};

/// The running buffs' IDs with the UTC times at which they started.
struct BuffState {
    std::vector<std::pair<int, DateTime>> buffInfos;
};

/// The owned skills' IDs with their levels.
struct SkillState {
    std::vector<std::pair<int, int>> infos;
};
