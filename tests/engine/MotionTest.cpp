/*
 * Drives animation, ray casts, rigid bodies and navigation through simulated frames and checks
 * where things end up. The tests build their scenes from nodes, with level floors and boxes
 * supplied as triangles by two helpers, then alternate between giving orders and running frames.
 * In the navigation tests the mesh is baked before the first agent is added, and an agent's node
 * is placed before the agent joins it, because the agent settles on the ground as it is added.
 */
#include "engine/EngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"

namespace {

using MotionTest = EngineTest;

/// Level squares of side 10 at height 0, one around each of these x.
std::vector<Vec3> Floors(std::initializer_list<float> centers) {
    std::vector<Vec3> corners;
    for (float x : centers) {
        // Wound a, b, c, the triangles face down: (b - a) x (c - a) points along -y. The ray test
        // relies on this for the floor's normal.
        const Vec3 a(x - 5, 0, -5), b(x + 5, 0, -5), c(x + 5, 0, 5), d(x - 5, 0, 5);
        corners.insert(corners.end(), {a, b, c, a, c, d});
    }
    return corners;
}

/// A box's triangles, from its lowest corner to its highest.
std::vector<Vec3> Box(Vec3 low, Vec3 high) {
    const Mesh cube = Mesh::Cube();
    std::vector<Vec3> corners;
    // The cube's corners lie at -0.5 or 0.5 on each axis, so adding 0.5 gives the 0 or 1 that
    // picks low or high. A vertex is written out again for each index, as the result carries no
    // index list.
    for (uint32_t index : cube.Indices) corners.push_back(glm::mix(low, high, cube.Vertices[index].Position + 0.5f));
    return corners;
}

} // namespace

TEST_F(MotionTest, AnimatorFiresEachEventOnceAndResetsOnActivation) {
    const AnimationClip hop{"Hop",
                            0.1f,
                            false,
                            {{"Body", AnimationClip::Property::Position, {0, 0.1f}, {Vec4(0), Vec4(0, 2, 0, 0)}}},
                            {{0, "Off"}, {0.05f, "Top"}, {0.1f, "Down"}}};
    Node& node = Node::Create("Frog");
    Node& body = node.AddChild("Body");
    std::string heard;
    // The first state added is the one the animator starts in and falls back to on activation.
    Animator& animator = node.Add<Animator>().AddState("Idle").AddState("Hop", &hop);
    animator.WhenTrigger("Idle", "Hop", "go").OnState("Hop", [&](Animator&) { heard += "Enter"; });
    for (const char* event : {"Off", "Top", "Down"}) animator.OnEvent(event, [&, event](Animator&) { heard += event; });

    animator.SetTrigger("go");
    // A frame of 0.25 s outlasts the 0.1 s clip, so the events at 0, 0.05 and 0.1 are all passed
    // in a single step and must still come in order. The further frames show that a finished clip
    // does not fire them again.
    RunFrames(3, 0.25);
    EXPECT_EQ(heard, "EnterOffTopDown");
    EXPECT_TRUE(IsNear(body.LocalPosition(), {0, 2, 0}));

    // The hop left the body at height 2; switching the node off and on has to undo that pose as
    // well as the state.
    node.SetActive(false);
    node.SetActive(true);
    RunFrames();
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_TRUE(IsNear(body.LocalPosition(), Vec3(0)));
}

TEST_F(MotionTest, AClipThatCouldNotBeHadStillFiresTheEventsOthersWaitOn) {
    const AnimationClip wave{"Wave", 1, false, {}, {{0.5f, "Waved"}}};
    Node& node = Node::Create("Ant");
    std::string heard;
    // Wait is added without a clip, Plant with a null one. Here the second alone stands in for
    // events that no clip holds, so Waved, which wave holds, is left out.
    Animator& animator = node.Add<Animator>().AddState("Wait").AddState("Wave", &wave).AddState("Plant", nullptr);
    animator.WhenTrigger("Wait", "Plant", "go");
    animator.OnEvent("Dropped", [](Animator&) { throw std::runtime_error("a listener that fails"); });
    for (const char* event : {"Dropped", "Waved", "Done", "After"}) {
        animator.OnEvent(event, [&, event](Animator& self) {
            heard += event;
            if (heard.ends_with("Done")) self.Owner().SetActive(false);
        });
    }

    RunFrames(3);
    EXPECT_EQ(heard, "") << "a still state stands in for nothing";
    for (int entry = 0; entry < 2; ++entry) {
        heard.clear();
        // The first pass finds the node active already; the second wakes it after Done switched it
        // off, which puts it back in Wait so that the trigger works again.
        node.SetActive(true);
        animator.SetTrigger("go");
        RunFrames();
        EXPECT_EQ(heard, "DroppedDone")
            << "the events no clip holds, in order, past a failing hook, until the animator is put away";
        EXPECT_FALSE(node.IsActive());
    }
}

TEST_F(MotionTest, AnAnimatorPlaysOnAfterASpeedThatNoClipCouldKeepUpWith) {
    const AnimationClip spin{"Spin", 1, true, {}, {{0.5f, "Half"}}};
    Node& node = Node::Create("Top");
    int halves = 0;
    Animator& animator = node.Add<Animator>().AddState("Spin", &spin);
    animator.OnEvent("Half", [&](Animator&) { ++halves; });
    // At 1e9 a single frame covers some 16.7 million turns of this one-second loop, and infinity
    // and NaN give no position in it at all.
    for (const float speed : {INFINITY, -INFINITY, NAN, 1e38f, 1e9f}) {
        SCOPED_TRACE(speed);
        animator.Speed = speed;
        RunFrames(3);
        animator.Speed = 1;
        halves = 0;
        // Two seconds at normal speed pass the 0.5 mark twice, wherever in the loop the clip was
        // left.
        RunSeconds(2);
        EXPECT_EQ(halves, 2);
    }
}

TEST_F(MotionTest, RaysFindTheNearestLiveColliderOnTheirLayers) {
    Node::Create("Floor").Add<MeshCollider>(Floors({0}));
    Node& box = Node::Create("Box");
    box.Add<BoxCollider>();
    box.SetLocalPosition({0, 3, 0});
    box.SetLocalScale(2);
    Node& ball = Node::Create("Ball");
    // The ball's node stays at the origin and the collider's offset lifts it, so its top is at 6 +
    // 1 = 7; the box of side 1, doubled about height 3, tops out at 4.
    ball.Add<SphereCollider>(1.0f, Vec3(0, 6, 0));
    ball.Layer = Layers::Named("Balls");

    const Ray down{{0, 10, 0}, -UP};
    const auto height = [&](LayerMask layers) { return Physics::Raycast(down, layers).value().Point.y; };
    EXPECT_NEAR(height(Layers::HITTABLE), 7, 0.02);
    EXPECT_NEAR(height(Layers::Mask("Default")), 4, 0.02);
    box.SetActive(false);
    EXPECT_NEAR(height(Layers::Mask("Default")), 0, 0.02);
    EXPECT_FALSE(Physics::Raycast({{6, 10, 0}, -UP}));

    // A box's faces face out, and a triangle its front as drawn: the floor's is its underside.
    EXPECT_TRUE(IsNear(Physics::Raycast(down, Layers::Mask("Balls"))->Normal, UP, 1e-4f));
    EXPECT_TRUE(IsNear(Physics::Raycast(down, Layers::Mask("Default"))->Normal, -UP, 1e-4f));
    EXPECT_TRUE(IsNear(Physics::Raycast({{1, -10, 2}, UP})->Normal, -UP, 1e-4f));
}

TEST_F(MotionTest, AForceLastsOneStepAndASmallBodyLandsOnSolidGround) {
    Node::Create("Floor", [](Node& floor) { floor.Add<MeshCollider>(Floors({0})).Solid = true; });
    Node& berry = Node::Create("Berry");
    berry.SetLocalPosition({1, 10, 2});
    berry.Add<SphereCollider>(0.05f);
    RigidBody& body = berry.Add<RigidBody>();
    body.AddForce({0, 300, 0});
    // Each frame is a hair longer than the 0.02 s physics step, so two frames make two steps. The
    // force adds 300 * 0.02 = 6 in the first alone; lasting through both it would give 12, while
    // gravity takes 0.02 * 9.81 off in each.
    RunFrames(2, 0.0201);
    EXPECT_NEAR(body.Velocity.y, 6 - 2 * 0.02 * 9.81, 1e-3);
    // The berry comes down at about 15 units a second, or 0.3 a step, three times its own width of
    // 0.1, so comparing positions step by step could miss the floor.
    RunSeconds(6);
    EXPECT_NEAR(berry.Position().y, 0.05, 0.03);
}

TEST_F(MotionTest, AnAgentWaitsOnALinkAndStopsShortOfAnUnreachablePoint) {
    const OffMeshLink link{{4.5f, 0, 0}, {7.5f, 0, 0}};
    // The floors span -5 to 5, 7 to 17 and 19 to 29. The link bridges the first gap and nothing
    // bridges the second, so the way to x 24 ends near 17.
    ASSERT_TRUE(Node::Create("Ground").Add<NavMesh>().Bake(Floors({0, 12, 24}), {}, {&link, 1}, {}));
    Node& walker = Node::Create("Walker");
    walker.SetLocalPosition({0, -2, 0});
    NavAgent& agent = walker.Add<NavAgent>();
    EXPECT_NEAR(walker.Position().y, 0, 0.05);

    agent.Speed = 3;
    ASSERT_TRUE(agent.SetDestination({24, 0, 0}));
    EXPECT_NEAR(agent.RemainingDistance(), 16.6, 0.5);
    // Five seconds at speed 3 would carry it 15 units, well past the link's start at 4.5, so being
    // on the link shows that it waits there until CompleteLink is called.
    RunSeconds(5);
    ASSERT_TRUE(agent.IsOnLink());
    EXPECT_TRUE(IsNear(agent.CurrentLink().End, link.End, 0.2f));
    EXPECT_TRUE(IsNear(walker.Forward(), RIGHT, 0.05f));

    agent.CompleteLink();
    RunSeconds(5);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_TRUE(IsNear(walker.Position(), {16.6f, 0, 0}, 0.5f));
}

TEST_F(MotionTest, AgentsGoRoundWhatStandsOnTheGroundAndOverPebbles) {
    std::vector<Vec3> obstacles = Box({-0.5f, 0, -5}, {0.5f, 1, 3}); // a wall open to the far side
    std::ranges::copy(Box({2.8f, 0, -3.2f}, {3.2f, 0.1f, -2.8f}), std::back_inserter(obstacles)); // a pebble
    std::ranges::copy(Box({-4, 0.25f, 0}, {-2, 0.4f, 0.03f}), std::back_inserter(obstacles));     // a thin rail
    ASSERT_TRUE(Node::Create("Ground").Add<NavMesh>().Bake(Floors({0}), obstacles, {}, {.CellSize = 0.1f}));
    EXPECT_FALSE(NavMesh::Sample({0, 0, -3}, 0.3f)) << "inside the wall, which is taller than an agent";
    EXPECT_TRUE(NavMesh::Sample({3, 0, -3}, 0.15f)) << "on the pebble";
    EXPECT_FALSE(NavMesh::Sample({-3, 0, 0.01f}, 0.1f)) << "under the rail";

    Node& walker = Node::Create("Walker");
    walker.SetLocalPosition({-3, 0, -3});
    NavAgent& agent = walker.Add<NavAgent>();
    ASSERT_TRUE(agent.SetDestination({3, 0, -3}));
    // From z -3 to the wall's end at z 3 and back is about 6.5 each way, plus 1 across: some 14,
    // against 6 in a straight line.
    EXPECT_GT(agent.RemainingDistance(), 13) << "round the wall's end, not through it";

    // Round the wall the way is far longer than the straight line, which is no measure of it; near the end both are.
    int within = 0;
    while (agent.HasPath()) {
        const float left = agent.RemainingDistance();
        // The last two distances test the boundary itself: exactly what is left is within, the
        // next float below is not. At the start 6.5 would pass if the straight line of 6 were
        // measured.
        for (const float distance : {0.0f, 0.5f, 2.0f, 6.5f, 10.0f, left, std::nextafter(left, 0.0f)}) {
            ASSERT_EQ(agent.IsWithin(distance), left <= distance) << distance << " of " << left;
            within += agent.IsWithin(distance);
        }
        RunFrames();
    }
    EXPECT_TRUE(agent.IsWithin(0)) << "with no path, nothing is left";
    EXPECT_GT(within, 0);
}

TEST_F(MotionTest, OnlyWadersWalkInWaterAndOneThatIsPutThereWalksOut) {
    // A channel of water from one side of the ground to the other, at x 8 to 12.
    const Vec3 a(8, 0.2f, -6), b(12, 0.2f, -6), c(12, 0.2f, 6), d(8, 0.2f, 6);
    const std::vector<Vec3> channel{a, b, c, a, c, d};
    ASSERT_TRUE(Node::Create("Ground").Add<NavMesh>().Bake(Floors({0, 10, 20}), {}, {}, {}, channel));
    EXPECT_FALSE(NavMesh::Sample({10, 0, 0}, 0.5f));
    EXPECT_TRUE(NavMesh::Sample({10, 0, 0}, 0.5f, true));
    const auto walker = [](Vec3 at, bool wades) -> NavAgent& {
        Node& node = Node::Create("Walker");
        node.SetLocalPosition(at);
        NavAgent& agent = node.Add<NavAgent>();
        agent.Speed = 4;
        agent.Wades = wades;
        return agent;
    };
    NavAgent& dry = walker({0, 0, -3}, false);
    NavAgent& wader = walker({0, 0, 0}, true);
    NavAgent& stray = walker({10, 0, 3}, false);
    EXPECT_TRUE(stray.IsInWater()) << "not lifted ashore";
    EXPECT_TRUE(IsNear(stray.Owner().Position(), {10, 0, 3}, 0.05f));
    for (NavAgent* agent : {&dry, &wader, &stray}) {
        ASSERT_TRUE(agent->SetDestination({20, 0, agent->Owner().Position().z}));
    }
    RunSeconds(1);
    EXPECT_GT(stray.Owner().Position().x, 12) << "out on the near shore, through the water";
    RunSeconds(8);

    EXPECT_FALSE(dry.IsInWater());
    EXPECT_NEAR(dry.Owner().Position().x, 7.8f, 0.1f) << "as near as it gets, on the shore";
    EXPECT_TRUE(IsNear(wader.Owner().Position(), {20, 0, 0}, 0.1f));
    EXPECT_TRUE(IsNear(stray.Owner().Position(), {20, 0, 3}, 0.1f));
    ASSERT_TRUE(stray.SetDestination({10, 0, 3}));
    RunSeconds(4);
    EXPECT_FALSE(stray.IsInWater()) << "once ashore, it keeps to land";
    EXPECT_NEAR(stray.Owner().Position().x, 12.2f, 0.1f);
}

TEST_F(MotionTest, AMarginKeepsAgentsFromTheGroundsRimButNotFromWhatStandsOnIt) {
    // Ground from -5 to 5 with a hole at its middle, a post on it, and a pond in another hole.
    const auto isHole = [](int x, int z, int from) {
        return (x == from || x == from + 1) && (z == from || z == from + 1);
    };
    std::vector<Vec3> ground;
    for (int x = -5; x < 5; ++x) {
        for (int z = -5; z < 5; ++z) {
            // Squares -1 and 0 leave a hole from -1 to 1, squares 2 and 3 one from 2 to 4, which
            // the pond nearly fills.
            if (isHole(x, z, -1) || isHole(x, z, 2)) continue;
            const Vec3 a(x, 0, z), b(x + 1, 0, z), c(x + 1, 0, z + 1), d(x, 0, z + 1);
            ground.insert(ground.end(), {a, b, c, a, c, d});
        }
    }
    const Vec3 a(2.05f, 0.2f, 2.05f), b(3.95f, 0.2f, 2.05f), c(3.95f, 0.2f, 3.95f), d(2.05f, 0.2f, 3.95f);
    const std::vector<Vec3> water{a, b, c, a, c, d};
    ASSERT_TRUE(Node::Create("Ground").Add<NavMesh>().Bake(ground, Box({-3.4f, 0, -3.4f}, {-2.6f, 1, -2.6f}), {},
                                                           {.CellSize = 0.1f, .EdgeMargin = 1}, water));
    const struct {
        Vec3 Point;
        bool IsWalkable;
        const char* Where;
    } cases[] = {
        {{4.4f, 0, 0}, false, "within the margin of the rim"},
        {{3.6f, 0, 0}, true, "beyond it"},
        {{0, 0, -4.4f}, false, "within the margin of the rim on another side"},
        {{1.35f, 0, 0}, true, "beside the hole"},
        {{-2.25f, 0, -3}, true, "beside the post"},
        {{1.7f, 0, 3}, true, "by the pond"},
    };
    for (const auto& [point, isWalkable, where] : cases) {
        // The search radius of 0.05 is small, so that a point inside the margin cannot find the
        // walkable ground beyond it: 4.4 is about 0.4 away from it.
        EXPECT_EQ(NavMesh::Sample(point, 0.05f).has_value(), isWalkable) << where;
    }
}

TEST_F(MotionTest, AgentsKeepTheirBodiesApartWhetherTheyWalkStandOrAreHeld) {
    ASSERT_TRUE(Node::Create("Ground").Add<NavMesh>().Bake(Floors({0, 12, 24, 36}), {}, {}, {}));
    const auto body = [](Vec3 at) -> NavAgent& {
        Node& node = Node::Create("Body");
        node.SetLocalPosition(at);
        NavAgent& agent = node.Add<NavAgent>();
        agent.Radius = 0.4f;
        agent.Speed = 2;
        return agent;
    };
    const auto apart = [](const NavAgent& a, const NavAgent& b) {
        // Height is left out, since the diver hangs 0.3 below the bather and distance over the
        // ground is what counts.
        const Vec3 between = a.Owner().Position() - b.Owner().Position();
        return glm::length(Vec2(between.x, between.z));
    };
    // Two on one spot; one that walks past another's middle; one sent into another's; one that stands in a held one.
    NavAgent& twin = body({0, 0, 0});
    NavAgent& otherTwin = body({0.01f, 0, 0});
    NavAgent& passer = body({9, 0, 0.05f});
    NavAgent& bystander = body({12, 0, 0});
    NavAgent& visitor = body({21, 0, 0});
    NavAgent& host = body({24, 0, 0});
    NavAgent& diver = body({36, 0, 0});
    NavAgent& bather = body({36.1f, 0, 0});
    diver.IsHeld = true;
    diver.Owner().SetPosition({36, -0.3f, 0});
    ASSERT_TRUE(passer.SetDestination({15, 0, 0}));
    ASSERT_TRUE(visitor.SetDestination({24, 0, 0}));

    float nearest = 1;
    // Checked frame by frame, since the closest approach happens in passing and would not show at
    // the end.
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        nearest = std::min(nearest, apart(passer, bystander));
    }
    EXPECT_NEAR(apart(twin, otherTwin), 0.8f, 0.02f) << "both gave way until they touch";
    EXPECT_GT(nearest, 0.7f) << "round the bystander, not through it";
    EXPECT_TRUE(IsNear(passer.Owner().Position(), {15, 0, 0}, 0.1f));
    EXPECT_FALSE(visitor.HasPath()) << "touching the host is as near as it gets";
    EXPECT_NEAR(apart(visitor, host), 0.85f, 0.06f);
    EXPECT_LT(glm::distance(host.Owner().Position(), Vec3(24, 0, 0)), 0.1f);
    EXPECT_EQ(diver.Owner().Position(), Vec3(36, -0.3f, 0)) << "held, it is neither pushed nor raised";
    // The held diver does not yield, so the bather makes up the whole 0.8 by itself.
    EXPECT_NEAR(apart(diver, bather), 0.8f, 0.02f);

    diver.IsHeld = false;
    RunFrames();
    EXPECT_NEAR(diver.Owner().Position().y, 0, 0.05f);
}

TEST_F(MotionTest, WalkersThatACrowdHoldsBackGiveUpTheirEnds) {
    // A lane three bodies wide between two walls, with a crowd coming each way: the few pass, and those queued behind
    // the ones gathered on their end give it up where they stand, with none standing in another.
    std::vector<Vec3> walls = Box({-5, 0, 1.3f}, {5, 1, 1.6f});
    std::ranges::copy(Box({-5, 0, -1.6f}, {5, 1, -1.3f}), std::back_inserter(walls));
    // Both ends lie within the lane, two walkers bound for x 4 and nine for x -4, so those who
    // arrive fill the place that the rest are heading for.
    ASSERT_TRUE(Node::Create("Ground").Add<NavMesh>().Bake(Floors({0}), walls, {}, {.CellSize = 0.1f}));
    std::vector<NavAgent*> crowd;
    const auto walker = [&crowd](Vec3 from, Vec3 to) {
        Node& node = Node::Create("Walker");
        node.SetLocalPosition(from);
        NavAgent& agent = node.Add<NavAgent>();
        agent.Radius = 0.35f;
        agent.Speed = 0.5f;
        agent.AutoBraking = false;
        // A failed ASSERT leaves this lambda, not the test; the walker then stays out of crowd.
        ASSERT_TRUE(agent.SetDestination(to));
        crowd.push_back(&agent);
    };
    for (float z : {-0.4f, 0.4f}) walker({-1, 0, z}, {4, 0, 0});
    for (float x : {1.0f, 1.8f, 2.6f}) {
        for (float z : {-0.7f, 0.0f, 0.7f}) walker({x, 0, z}, {-4, 0, 0});
    }
    RunSeconds(30);
    int arrived = 0;
    for (const NavAgent* agent : crowd) {
        EXPECT_FALSE(agent->HasPath()) << "still pressing at " << agent->Owner().Position().x << ", "
                                       << agent->Owner().Position().z;
        // The walkers start between x -1 and 2.6, so being beyond 3 means having walked there.
        arrived += std::abs(agent->Owner().Position().x) > 3;
        for (const NavAgent* other : crowd) {
            const Vec3 between = other->Owner().Position() - agent->Owner().Position();
            if (other != agent) {
                // Two bodies touch at 0.7; the 0.05 below that allows for a slight overlap.
                EXPECT_GT(glm::length(Vec2(between.x, between.z)), 0.65f);
            }
        }
    }
    EXPECT_GT(arrived, 0);
}
