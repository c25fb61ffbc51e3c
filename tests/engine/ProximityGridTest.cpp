#include "engine/navigation/ProximityGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using Body = ProximityGrid::Body;

/// `count` bodies in the square of that half-side round the origin, their reaches drawn between the two.
std::vector<Body> Scattered(int count, float halfSide, float leastReach, float mostReach, unsigned seed) {
    std::mt19937 draw(seed);
    std::uniform_real_distribution<float> place(-halfSide, halfSide), reach(leastReach, mostReach);
    std::vector<Body> bodies;
    for (int i = 0; i < count; ++i) bodies.push_back({{place(draw), place(draw)}, reach(draw)});
    return bodies;
}

/// Bodies whose middles lie on the lines of a grid of that side, each just touching its neighbours or just short of
/// them.
std::vector<Body> OnGridLines(float cell) {
    std::vector<Body> bodies;
    for (int x = -4; x <= 4; ++x) {
        for (int z = -4; z <= 4; ++z) {
            const float reach = cell / 2 * ((x + z) % 2 == 0 ? 1.0001f : 0.9999f);
            bodies.push_back({{static_cast<float>(x) * cell, static_cast<float>(z) * cell}, reach});
        }
    }
    return bodies;
}

/// Pairs that all but touch, each at a hair below the sum of their reaches, the first of each on a grid's lines.
std::vector<Body> AllButTouching(unsigned seed) {
    std::mt19937 draw(seed);
    std::uniform_real_distribution<float> turn(0, 6.2832f), reach(0.2f, 0.5f);
    std::uniform_int_distribution<int> line(-60, 60);
    std::vector<Body> bodies;
    for (int i = 0; i < 400; ++i) {
        const Body first{{static_cast<float>(line(draw)) * 0.7f, static_cast<float>(line(draw)) * 0.7f}, reach(draw)};
        const float second = reach(draw), angle = turn(draw);
        const Vec2 way(std::cos(angle), std::sin(angle));
        Vec2 at = first.At + way * (first.Reach + second);
        // Step by step nearer, by the smallest steps that a float of this size can take.
        while (glm::distance(first.At, at) >= first.Reach + second) {
            at = {std::nextafter(at.x, first.At.x), std::nextafter(at.y, first.At.y)};
        }
        bodies.push_back(first);
        bodies.push_back({at, second});
    }
    return bodies;
}

} // namespace

TEST(ProximityGridTest, PairsEachTwoThatCanTouchOnce) {
    std::vector<Body> mixed = Scattered(150, 12, 0.05f, 0.6f, 3);
    // Far wider than the rest, and touching each other; far narrower; reaching nowhere; two on one spot; and NaN.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Body& body :
         {Body{{0, 0}, 9}, Body{{3, 0}, 6}, Body{{5, 5}, 2.5f}, Body{{-3, 2}, 0.001f}, Body{{1, 1}, 0},
          Body{{2, -2}, 0.3f}, Body{{2, -2}, 0.3f}, Body{{2, 2}, nan}, Body{{nan, 0}, 1}}) {
        mixed.push_back(body);
    }
    // Two groups a world apart, which stretch the grid.
    std::vector<Body> farApart = Scattered(60, 3, 0.2f, 0.4f, 7);
    for (Body& body : Scattered(60, 3, 0.2f, 0.4f, 8)) farApart.push_back({body.At + Vec2(4e6f, -4e6f), body.Reach});
    // The clustered bodies a frame later, each moved by a little.
    std::vector<Body> moved = Scattered(200, 1.5f, 0.2f, 0.5f, 1);
    for (int i = 0; i < std::ssize(moved); ++i) moved[i].At += Vec2(std::sin(i * 1.7f), std::cos(i * 2.3f)) * 0.02f;
    const std::pair<const char*, std::vector<Body>> layouts[] = {
        {"clustered", Scattered(200, 1.5f, 0.2f, 0.5f, 1)},
        {"clustered, moved", moved},
        {"spread", Scattered(300, 50, 0.3f, 0.3f, 2)},
        {"mixed", mixed},
        {"far apart", farApart},
        {"on grid lines", OnGridLines(0.8f)},
        {"moving fast", Scattered(120, 8, 0.2f, 3, 4)},
        {"all but touching", AllButTouching(6)},
    };
    ProximityGrid grid;
    for (const auto& [name, bodies] : layouts) {
        std::vector<ProximityGrid::Pair> expected;
        for (int i = 0; i < std::ssize(bodies); ++i) {
            for (int j = i + 1; j < std::ssize(bodies); ++j) {
                if (ProximityGrid::MayTouch(bodies[i], bodies[j])) expected.emplace_back(i, j);
            }
        }
        const std::span<const ProximityGrid::Pair> pairs = grid.FindPairs(bodies);
        std::vector<ProximityGrid::Pair> found(pairs.begin(), pairs.end());
        ProximityGrid fresh;
        EXPECT_TRUE(std::ranges::equal(found, fresh.FindPairs(bodies))) << name << ": in an order of their own";
        EXPECT_TRUE(std::ranges::all_of(found, [](const auto& pair) { return pair.first < pair.second; })) << name;
        std::ranges::sort(found);
        EXPECT_EQ(found, expected) << name << ": each once";
        EXPECT_FALSE(expected.empty()) << name;
    }
}
