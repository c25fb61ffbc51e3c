#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// The scene's points that friends walk between.
class PatrolPointManager : public Component {
public:
    using Points = std::vector<Handle<Node>>;

    static inline Handle<PatrolPointManager> Instance;

    /// Every index once, in order, starting at the point nearest to `position`; the lowest index wins a tie. `indexes`
    /// receives them, and keeps its memory from one call to the next.
    static void IndexesFromNearest(const Points& points, Vec3 position, std::vector<int>& indexes);

    Points GreenPatrolPoints;
    Points IceBergPatrolPoints;
    /// Each grade of the tree opens one more.
    Points FlowerPatrolPoints;
    Points ChickenPatrolPoints;
    Points Tree02PatrolPoints;
    /// Its two ends.
    Points RaceStartLine;
    Points RacePatrolPoints;
    Handle<Node> ChickenNest;

protected:
    void OnAwake() override { Instance = this; }
};
