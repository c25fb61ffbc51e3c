/*
 * Builds a cyclic visiting order by rotating the plain one: with four points of which index 2 is
 * nearest, 0 1 2 3 becomes 2 3 0 1.
 */
#include "world/characters/PatrolPointManager.h"

#include <algorithm>
#include <numeric>

void PatrolPointManager::IndexesFromNearest(const Points& points, Vec3 position, std::vector<int>& indexes) {
    indexes.resize(points.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    const auto distance = [&](int index) { return glm::distance(points[index]->Position(), position); };
    std::ranges::rotate(indexes, std::ranges::min_element(indexes, {}, distance));
}
