/*
 * Builds the garden and sends agents across it to check that its marked places stay connected. The
 * fixture builds the island under one node; Walk then creates a fresh agent and steps the engine
 * until its walk ends. One test needs an arrival without links, the other a stop at a link.
 */
#include "engine/EngineTest.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Node.h"
#include "scenes/garden/Garden.h"
#include "world/characters/PatrolPointManager.h"

namespace {

/// Reshaping the island's recipe can silently cut a place off, or bury a marker.
class IslandTest : public EngineTest {
protected:
    IslandTest() { BuildIsland(area); }

    /// Walks until the agent arrives or stands at a link.
    NavAgent& Walk(Vec3 from, Vec3 to, bool usesLinks) {
        Node& walker = Node::Create("Walker");
        walker.SetPosition(from);
        auto& agent = walker.Add<NavAgent>();
        agent.Speed = 5;
        agent.UsesLinks = usesLinks;
        Engine::Step(0.05f);
        agent.SetDestination(to);
        // Gives up after 400 steps of 0.05 s, 20 s in all, so an unreachable target fails the test
        // instead of hanging it.
        for (int i = 0; i < 400 && agent.HasPath() && !agent.IsOnLink(); ++i) Engine::Step(0.05f);
        return agent;
    }

    // Initialised before the constructor's body, so BuildIsland already has its node.
    Node& area = Node::Create("Garden");
};

TEST_F(IslandTest, EveryPatrolPointCanBeWalkedToFromTheTree) {
    Engine::Step(0.05f);
    const PatrolPointManager& patrols = *PatrolPointManager::Instance;
    for (const auto& points : {patrols.GreenPatrolPoints,
                               patrols.IceBergPatrolPoints,
                               patrols.FlowerPatrolPoints,
                               patrols.ChickenPatrolPoints,
                               patrols.Tree02PatrolPoints,
                               patrols.RaceStartLine,
                               patrols.RacePatrolPoints,
                               {patrols.ChickenNest}}) {
        // An empty list would otherwise pass without a single walk.
        ASSERT_FALSE(points.empty());
        for (const Handle<Node>& point : points) {
            Node& walker = Walk({0.5f, 0, 0}, point->Position(), false).Owner();
            EXPECT_LT(glm::distance(walker.Position(), point->Position()), 0.25f) << point->Name;
            walker.SetActive(false);
        }
    }
}

TEST_F(IslandTest, EveryLinkIsTheShortWayAcross) {
    for (const std::string number : {"1", "2", "3", "4"}) {
        // Were walking round shorter, the agent would never stand on the link and this would be
        // false.
        EXPECT_TRUE(
            Walk(area.Find("LinkA" + number)->Position(), area.Find("LinkB" + number)->Position(), true).IsOnLink())
            << number;
    }
}

} // namespace
