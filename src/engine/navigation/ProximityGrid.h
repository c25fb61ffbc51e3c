#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

/// Finds the bodies that may touch without trying every pair, so that a crowd costs in proportion to its bodies and
/// their neighbours, and each pair is bounded by its own reaches, whatever the widest or the quickest body. The bodies
/// are entered in the rows, across z, that their reach covers, about a body across each; in each row they are swept
/// along x, each tried with those whose reach along x meets its own. A body whose place or reach is NaN touches none.
class ProximityGrid {
public:
    struct Body {
        Vec2 At;
        float Reach;
    };
    using Pair = std::pair<int, int>;

    /// Whether the two are nearer than the sum of their reaches.
    static bool MayTouch(const Body& a, const Body& b) {
        const Vec2 apart = b.At - a.At;
        const float reach = a.Reach + b.Reach;
        return reach > 0 && glm::dot(apart, apart) < reach * reach;
    }

    /// Each pair that may touch, once, by the bodies' places in the span, the lesser first. The order follows from
    /// the bodies and their places alone. Keeps its memory, so that a crowd of the same size allocates nothing.
    std::span<const Pair> FindPairs(std::span<const Body> bodies);

private:
    /// How far a body reaches along x, and the rows it covers; no rows for one that touches none.
    struct Span {
        float Left;
        float Right;
        int Low;
        int High;
    };

    /// Orders `order` by the bodies' left reaches, and those equal by their places in the span.
    void SortByLeft();

    std::vector<Span> spans;
    /// The bodies from the leftmost reach to the rightmost.
    std::vector<int> order;
    /// The order of the last call, and whether each body is here and already in it.
    std::vector<int> sorted;
    std::vector<char> state;
    /// How many bodies the last call had, when it took every one of them; else -1.
    int sortedAll = -1;
    /// The bodies of each row in that order, row after row: row r's lie from `starts[r]` to `starts[r + 1]`.
    std::vector<int> starts;
    std::vector<int> entries;
    std::vector<Pair> pairs;
};
