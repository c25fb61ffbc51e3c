#pragma once

#include <vector>

#include "world/characters/AITriger.h"
#include "world/characters/PatrolPointManager.h"

class IGSkyvine;

/// On the tree: calls a race every few minutes, whether or not there are runners.
class RaceAITriger : public AITriger {
public:
    static constexpr int TREE_NEAR_GRADE = 6;

    void Attach() override;
    void Detach() override { IsAction = false; }
    /// The tree has outgrown the laps around it, so the long course is run.
    bool IsChangeStartLine() const;

    DateTime NextCheckTime;
    PatrolPointManager::Points PatrolPoints;
    bool IsAction = false;

protected:
    void OnStart() override;
    void OnFrame() override;
    Routine PlayUniqueBehavior() override;

private:
    Handle<IGSkyvine> rootTree;
};

/// A runner.
class RaceAIListener : public AIListener {
public:
    void Detach() override;
    /// Goes to the first point of the lap.
    void Ready() override;
    void Ready(Vec3 startPoint);
    /// Runs.
    void UpdateBehaviour() override;
    /// The nearest point's index; `indexes` receives all, in order from that one. -1 without points.
    int GetNearIndex(const PatrolPointManager::Points& points, std::vector<int>& indexes) const;

    float SpeedBoostFactor = 3;

protected:
    void OnStart() override;

private:
    Routine GoTo(Vec3 point, float boost, bool isAutoBraking, float closeEnough);
    Routine RunLeg(Vec3 point);
    Routine RunTreeAround();
    Routine RunCatArtifact();

    /// The points of the race being run, copied at its start into memory that is kept from one race to the next.
    PatrolPointManager::Points course;
};

/// The one running race, and all the runners. It outlives the main scene until `Clear`.
class RaceUniqueBehavior {
public:
    /// Seconds.
    static constexpr int RACE_TIME = 90;

    /// Starts its race, unless one runs.
    static void AttachTriger(RaceAITriger& triger);
    /// Ends the race if it is this trigger's.
    static void DetachTriger(RaceAITriger& triger);
    static void AttachListener(AIListener& runner);
    /// Sends the runners to the start.
    static void BroadcastReay();
    static void BroadcastGO();
    /// Calls off the race and forgets the runners, without detaching them.
    static void Clear();

    static inline Handle<RaceAITriger> RootPlant;
    static inline std::vector<Handle<AIListener>> Listener;

private:
    static inline RoutineHandle CurrentCoroutine;
};
