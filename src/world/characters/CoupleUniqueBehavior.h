#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "world/characters/AITriger.h"

/// One of a kind that pairs up. The leader wanders; the follower keeps walking to it, in love.
class CoupleAIListener : public AIListener {
public:
    void Detach() override;
    /// Starts a follower following.
    void UpdateBehaviour() override;
    bool IsCoupleRing() const { return static_cast<bool>(Partner); }

    bool IsLeader = false;
    Handle<CoupleAIListener> Partner;
    /// From this distance on, the follower walks; between bodies too big to come so near, from this far past the
    /// distance at which they touch.
    float boundary = 0.6f;
    float boundaryPastTouch = 0.1f;

protected:
    void OnStart() override;

private:
    Routine Follow();
    void ShowLove(bool isShown);
};

/// Pairs the members of each group, two by two in the order in which they start.
class CoupleUniqueBehavior {
public:
    static void AttachListener(int groupID, CoupleAIListener& member);
    /// Detaches everybody; partners stay set.
    static void Clear();

    static inline OrderedMap<int, std::vector<Handle<CoupleAIListener>>> Listeners;
};
