#pragma once

#include <optional>

#include "data/save/ManagerStates.h"
#include "engine/core/OrderedMap.h"

/// Which skills the player owns, and at what level. The growing tree opens them.
class SkillManager {
public:
    using State = SkillState;

    /// The level of a skill that is not owned.
    static constexpr int LOCK_KEY = -1;
    /// Skill IDs lie below this and buff-row IDs from it on, since running buffs are keyed by both.
    static constexpr int BUFF_OFFSET = 10000;

    /// Restores the skills and empties the state.
    static void Init(std::optional<State>& state);
    static State GetState();
    static void Clear();

    static int GetlLevel(int skillID);
    static void AddOrUpdate(int skillID, int level);
    /// Opens and announces skills in table order, up to the first that the tree has not reached.
    static void CheckUnlock(int treeLevel);

private:
    static inline OrderedMap<int, int> skillDatas;
};
