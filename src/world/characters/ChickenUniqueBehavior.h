#pragma once

#include <vector>

#include "world/characters/AITriger.h"
#include "world/characters/PatrolPointManager.h"

/// The one running scene of the chickens: a lap of the garden by day, sleep at the nest by night. It outlives the
/// main scene until `Clear`.
class ChickenUniqueBehavior {
public:
    /// Makes it the leader and starts its routine, unless there is a leader.
    static void AttachTriger(AITriger& triger);
    /// Ends the scene if this is its leader.
    static void DetachTriger(AITriger& triger);
    static void StopCurrentCoroutine();
    static void AttachListener(AIListener& follower);
    /// Sends the followers after the leader.
    static void BroadcastAction();
    /// Sends the followers to spots in a circle around the leader.
    static void BrodcastActionAround();
    /// Forgets everybody, and detaches nobody.
    static void Clear();

    static inline Handle<AITriger> BossChicken;

private:
    static inline std::vector<Handle<AIListener>> listener;
    static inline RoutineHandle CurrentCoroutine;
};

/// A hen. She takes the lead after some quiet minutes, and at once at dawn and at dusk.
class ChickenAITriger : public AITriger {
public:
    void Attach() override;
    void Detach() override;

    float SpeedBoostFactor = 2;
    DateTime NextCheckTime;
    bool IsPrevDayTime = true;

protected:
    void OnStart() override;
    void OnFrame() override;
    Routine PlayUniqueBehavior() override;

private:
    Routine RunAround();
    Routine SleepTight();
    Routine LeadUntilArrival();

    /// The points of the lap being led, and their order; copied at its start into memory kept from one lap to the next.
    PatrolPointManager::Points walk;
    std::vector<int> route;
};

/// A chick, which hurries after the leading hen.
class ChickenAIListener : public AIListener {
public:
    void Detach() override;
    void UpdateBehaviour() override;
    void UpdateBehaviour(Vec3 target);

    float SpeedBoostFactor = 2;

protected:
    void OnStart() override;
};
