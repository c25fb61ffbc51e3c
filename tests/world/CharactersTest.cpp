/*
 * Walks the island's figures through simulated time and checks where they head, when they stop and
 * how they act in groups. Tests add figures, grow a tree or move the clock, then run until a
 * condition holds. Route turns a walk into a list of patrol point indexes, which the patrol, lap
 * and race tests compare with the expected order. Races and chicken laps share static pointers,
 * RootPlant and BossChicken, and a null pointer there is how the tests see that one is over.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Model.h"
#include "flow/input/PickingRay.h"
#include "world/WorldTest.h"
#include "world/environment/SurfaceInfo.h"
#include "world/units/SpeechBubble.h"

namespace {

class CharactersTest : public WorldTest {
protected:
    static const PatrolPointManager& Patrols() { return *PatrolPointManager::Instance; }
    static float Apart(const Component& figure, Vec3 point) { return glm::distance(figure.Owner().Position(), point); }
    /// Whether a water surface lies above the figure's feet, through whatever stands over it.
    static bool IsWading(const Component& figure) {
        // The ray starts 5 above the feet and looks down, but its length stops 0.02 short of them,
        // so the ground the figure stands on is not met.
        Ray ray{figure.Owner().Position() + UP * 5.0f, -UP};
        float left = 5 - 0.02f;
        while (const std::optional<RayHit> hit =
                   Physics::Raycast(ray, Layers::Mask(PickingRay::SELECTABLE_LAYER), left)) {
            const auto* surface = hit->Owner().Get<SurfaceInfo>();
            if (surface && surface->Info == SurfaceInfo::eSurfaceInfo::Water) return true;
            // Restarting 0.01 beyond the hit keeps the same surface from being found again, and
            // the remaining length shrinks by the same step. A roof met after 2 units leaves 4.98
            // - 2.01 = 2.97 for what lies under it.
            ray.Origin = hit->Point + ray.Direction * 0.01f;
            left -= hit->Distance + 0.01f;
        }
        return false;
    }

    /// The indexes of the points that the figure heads for, in turn, until the condition holds.
    std::vector<int> Route(const ZQCharacter& figure, const PatrolPointManager::Points& points, auto isOver) {
        std::vector<int> route;
        RunUntil([&] {
            // A destination counts only when it equals a point's position exactly; while the
            // figure heads anywhere else, nothing is recorded.
            const auto goal = std::ranges::find(points, figure.DestPosVec, &Node::Position);
            const auto index = static_cast<int>(goal - points.begin());
            // Only a change of goal is recorded, so a goal held for many frames gives one entry
            // and neighbouring entries always differ.
            if (goal != points.end() && (route.empty() || route.back() != index)) route.push_back(index);
            // The result of RunUntil is dropped: when the limit passes first, the caller gets a
            // shorter route, and its own checks on size or content have to catch that.
            return isOver(route);
        }, 300);
        return route;
    }

    void CallRace() {
        RunFrames();
        // Making the next check due now starts the race without waiting for its schedule. The
        // trigger sits on the tree, so a test must grow one before calling this.
        game->Skyvine->Owner().Get<RaceAITriger>()->NextCheckTime = Time::LocalNow();
        RunSeconds(1);
    }
};

TEST_F(CharactersTest, EveryMarkerOfTheIslandCanBeWalkedTo) {
    ZQCharacter& sheep = AddFigure(SHEEP);
    RunFrames();
    // The tests here that steer a figure with MoveTo_All set this flag first, so that the
    // destination stays the one the test gave.
    sheep.IsUniqueBehavior = true;
    sheep.BoostSpeed(true, 10, true);
    const PatrolPointManager& all = Patrols();
    // The nest is a single node, so braces make it a list of one and it goes through the same loop
    // as the patrols.
    for (const auto& points : {all.GreenPatrolPoints, all.IceBergPatrolPoints, all.FlowerPatrolPoints, all.ChickenPatrolPoints,
                               all.Tree02PatrolPoints, all.RaceStartLine, all.RacePatrolPoints, {all.ChickenNest}}) {
        ASSERT_FALSE(points.empty());
        for (const Node* point : points) {
            ASSERT_TRUE(sheep.MoveTo_All(point->Position())) << point->Name;
            RunUntil([&] { return !sheep.IsMoving; }, 60);
            EXPECT_LT(Apart(sheep, point->Position()), 0.35f) << point->Name;
        }
    }
    // This test grows no tree, so the middle of the island must itself be walkable.
    EXPECT_TRUE(NavMesh::Sample(Vec3(0), 0.5f));
}

TEST_F(CharactersTest, WanderersStayNearAYoungTreeAndJumpItsLinks) {
    GrowTree(450);
    ZQCharacter& sheep = AddFigure(SHEEP);
    for (int i = 0; i < 20; ++i) {
        RunSeconds(5);
        // Twenty samples over 100 seconds keep each wandering goal within 2 units of the tree; the
        // extra 0.001 is for rounding.
        EXPECT_LE(glm::length(sheep.DestPosVec), 2.001f);
    }

    sheep.IsUniqueBehavior = true;
    const Vec3 end = scene->Find("LinkB1")->Position();
    sheep.Owner().SetPosition(scene->Find("LinkA1")->Position());
    sheep.MoveTo_All(end);
    const Animator& gait = *sheep.CharacterAnimator;
    ASSERT_TRUE(RunUntil([&] { return gait.StateName() == "Jump"; }, 3));
    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return gait.StateName() != "Jump"; }, 5));
    // The jump covers JumpDistance at 1.3 units a second, so a distance of 2.6 would have to take
    // 2 s, within 0.04.
    EXPECT_NEAR(Time::Now() - start, sheep.JumpDistance / 1.3, 0.04);
    EXPECT_TRUE(RunUntil([&] { return gait.StateName() == "Idle"; }, 3));
    EXPECT_LT(Apart(sheep, end), 0.3f);
}

TEST_F(CharactersTest, PatrolsLoopAndWithoutATreeOnlyTheFirstTwoFlowersAreVisited) {
    const ZQCharacter& giraffe = AddFigure(GIRAFFE);
    const size_t count = Patrols().GreenPatrolPoints.size();
    // One entry more than there are points, so that the wrap shows: with 5 points the sixth entry
    // must be 5 % 5 = 0.
    const auto loop = Route(giraffe, Patrols().GreenPatrolPoints, [&](auto& route) { return route.size() > count; });
    ASSERT_EQ(loop.size(), count + 1);
    for (size_t i = 0; i <= count; ++i) EXPECT_EQ(loop[i], i % count);

    // Neighbouring entries differ, so seven of them with a highest index of 1 can only alternate
    // between points 0 and 1.
    const auto visits = Route(AddFigure(BEE), Patrols().FlowerPatrolPoints, [](auto& route) { return route.size() > 6; });
    EXPECT_EQ(std::ranges::max(visits), 1);
}

TEST_F(CharactersTest, ChickensRunALapByDayAndSleepAtTheNestByNight) {
    ZQCharacter& hen = AddFigure(HEN);
    AddFriend(CHICK);
    const ZQCharacter& chick = AddFigure(CHICK);
    RunFrames();
    // This removes the first chick, which holds the index CHICK. The figure kept above is the
    // second, so the lap runs with one chick gone.
    Units().RemoveUnit(CHICK);

    const auto& points = Patrols().ChickenPatrolPoints;
    // The lap starts at the nearest point and closes there. From point 2 of 6 it would read 2, 3,
    // 4, 5, 0, 1, 2, one entry more than there are points.
    hen.Owner().SetPosition(points[2]->Position());
    hen.Owner().Get<ChickenAITriger>()->NextCheckTime = Time::LocalNow();
    RunFrames();
    EXPECT_TRUE(chick.IsUniqueBehavior);
    const auto lap = Route(hen, points, [](auto&) { return !ChickenUniqueBehavior::BossChicken; });
    ASSERT_EQ(lap.size(), points.size() + 1);
    EXPECT_EQ(lap.front(), 2);
    EXPECT_EQ(lap.back(), 2);
    EXPECT_FALSE(chick.IsUniqueBehavior);

    PassTwelveHours();
    RunSeconds(60);
    EXPECT_LT(Apart(hen, Patrols().ChickenNest->Position()), 0.35f);
    // The chick rests beside the hen and not on her: between 0.25 and 0.75 away.
    EXPECT_NEAR(Apart(chick, hen.Owner().Position()), 0.5f, 0.25f);
    PassTwelveHours();
    RunSeconds(5);
    EXPECT_GT(Apart(hen, Patrols().ChickenNest->Position()), 0.5f);
}

TEST_F(CharactersTest, CouplesFormWithinTheirKindAndTheFollowerShowsLoveOnItsWay) {
    const auto member = [&](int index) { return Units().GetUnit(index)->Owner().Get<CoupleAIListener>(); };
    // Friends of a kind take indexes upwards from its id, so the ducks are DUCK to DUCK + 2. The
    // deer comes between the first two ducks, so pairing by arrival alone would fail, and the
    // third duck is left single.
    for (int id : {DUCK, DEER, DUCK, DUCK}) AddFriend(id);
    RunFrames();
    EXPECT_TRUE(member(DUCK)->IsLeader);
    EXPECT_EQ(member(DUCK + 1)->Partner, member(DUCK));
    EXPECT_FALSE(member(DUCK + 2)->IsCoupleRing());
    EXPECT_FALSE(member(DEER)->IsCoupleRing());

    // The leader is frozen and set down elsewhere, which gives its follower a way to walk and a
    // fixed place to arrive at.
    member(DUCK)->rootCharacter->SetIsFreeze(true);
    member(DUCK)->Owner().SetPosition({3, 0, -1});
    const SpeechBubble& bubble = *Units().GetUnit(DUCK + 1)->SpeechBubbleObject;
    EXPECT_TRUE(RunUntil([&] { return bubble.Bubble_Heart->IsActiveInTree(); }, 2));
    EXPECT_TRUE(RunUntil([&] { return !bubble.IsOpened; }, 20));
    EXPECT_LT(Apart(*member(DUCK + 1), {3, 0, -1}), 0.6f);

    Units().RemoveAllUnit(eUnitType::Friends);
    AddFriend(DEER);
    AddFriend(DEER);
    RunFrames();
    EXPECT_EQ(member(DEER)->Partner, member(DEER + 1));
}

TEST_F(CharactersTest, RunnersLapAYoungTreeUntilTheRaceEndsEvenWithOneOffTheMeshAndOneGone) {
    GrowTree(1);
    const ZQCharacter& rabbit = AddFigure(RABBIT);
    // Far outside the island, this runner has no mesh to run on; the race must still go on and end
    // for the first one.
    AddFigure(RABBIT).Owner().SetPosition({0, 0, -200});
    AddFriend(RABBIT);
    RunFrames();
    Units().RemoveUnit(RABBIT + 2);

    const double start = Time::Now();
    CallRace();
    const auto& points = Patrols().Tree02PatrolPoints;
    const auto laps = Route(rabbit, points, [](auto&) { return !RaceUniqueBehavior::RootPlant; });
    // The start is read before CallRace, so the 100.6 s include the second that CallRace itself
    // runs.
    EXPECT_NEAR(Time::Now() - start, 100.6, 0.2);
    ASSERT_GT(laps.size(), 2 * points.size());
    for (size_t i = 0; i < laps.size(); ++i) EXPECT_EQ(laps[i], i % points.size());
    EXPECT_FALSE(rabbit.IsUniqueBehavior);
    // The race may change the agent's speed, so it has to be back at the figure's own afterwards.
    EXPECT_EQ(rabbit.Owner().Get<NavAgent>()->Speed, rabbit.Speed);
}

TEST_F(CharactersTest, FromGradeSevenRunnersLineUpAndRunOutAndBackAndClearCallsTheRaceOff) {
    GrowTree(900);
    const ZQCharacter& first = AddFigure(RABBIT);
    const ZQCharacter& second = AddFigure(RABBIT);
    CallRace();
    const auto& line = Patrols().RaceStartLine;
    EXPECT_TRUE(IsNear(first.DestPosVec, line[0]->Position()));
    // Two runners share out the line by halves: the second stands in its middle and not at its far
    // end.
    EXPECT_TRUE(IsNear(second.DestPosVec, Lerp(line[0]->Position(), line[1]->Position(), 0.5f)));

    RunSeconds(15);
    const auto& points = Patrols().RacePatrolPoints;
    const auto course = Route(first, points, [](auto& route) { return route.back() == 0; });
    // Out and back without repeating the turning point: 5 points give 1, 2, 3, 4, 3, 2, 1, 0,
    // which is 2 * 5 - 2 = 8 entries, with the last point at position 3.
    EXPECT_EQ(course.size(), 2 * points.size() - 2);
    EXPECT_EQ(course[points.size() - 2], points.size() - 1);

    // Bound before Clear, because RootPlant no longer points to a race once one is over.
    const RaceAITriger& triger = *RaceUniqueBehavior::RootPlant;
    RaceUniqueBehavior::Clear();
    EXPECT_FALSE(triger.IsAction);

    // Left running, the old race's routine would end this one early.
    CallRace();
    RunSeconds(103);
    EXPECT_TRUE(triger.IsAction);
}

TEST_F(CharactersTest, TheHippoSpendsTheDayUnderAndARestartSinksItNoFurther) {
    // The unit is looked up on each call, since Restart builds the garden anew and a kept
    // reference would belong to the old one.
    const auto height = [&] { return Units().GetUnit(HIPPO)->Owner().Position().y; };
    AddFriend(HIPPO);
    RunFrames(2);
    const float ground = height();
    RunSeconds(2);
    const float sunk = height();
    EXPECT_LT(sunk, ground - 0.2f);

    Restart();
    RunSeconds(2);
    // The saved height is already the sunken one, so sinking again from there would put it about
    // twice as deep.
    EXPECT_NEAR(height(), sunk, 0.03f);

    const Vec3 place = Units().GetUnit(HIPPO)->Owner().Position();
    PassTwelveHours();
    RunSeconds(1.5);
    EXPECT_NEAR(height(), ground, 0.05f);
    EXPECT_TRUE(RunUntil([&] { return Apart(*Units().GetUnit(HIPPO), place) > 0.8f; }, 30));
}

TEST_F(CharactersTest, OnlyTheHippoGoesIntoThePondAndASheepThatASaveLeftThereWalksOut) {
    const Vec3 pond = scene->Find("HippoPond")->Position();
    ZQCharacter& sheep = AddFigure(SHEEP);
    RunFrames();
    sheep.IsUniqueBehavior = true;
    ASSERT_TRUE(sheep.MoveTo_All(pond));
    RunUntil([&] { return !sheep.IsMoving; }, 30);
    EXPECT_FALSE(IsWading(sheep));
    EXPECT_LT(Apart(sheep, pond), 3.5f) << "on the shore";

    // The save is edited between writing and loading, which puts the sheep in the water without it
    // ever having walked there.
    Restart(eTutorialStep::Max,
            [&](QPSerializationData& file) { file.unitState->UnitInfos[SHEEP]->PosInCoord = pond; });
    const ZQCharacter& saved = *Units().GetUnit(SHEEP)->Owner().Get<ZQCharacter>();
    EXPECT_TRUE(IsWading(saved)) << "not lifted out";
    EXPECT_TRUE(RunUntil([&] { return !IsWading(saved); }, 20));
    RunSeconds(30);
    EXPECT_FALSE(IsWading(saved));

    ZQCharacter& hippo = AddFigure(HIPPO);
    PassTwelveHours();
    RunSeconds(2);
    hippo.IsUniqueBehavior = true;
    ASSERT_TRUE(hippo.MoveTo_All(pond));
    RunUntil([&] { return !hippo.IsMoving; }, 30);
    EXPECT_LT(Apart(hippo, pond), 0.3f);
}

TEST_F(CharactersTest, FriendsBornOnOneSpotStandApartWhetherTheyWanderPatrolFollowOrLieUnderWater) {
    // Two hippos that sink at once, patrolling giraffes, a couple, a hen with her chicks and wanderers, all on one
    // spot.
    for (int id : {HIPPO, HIPPO, GIRAFFE, GIRAFFE, DEER, DEER, HEN, CHICK, CHICK, SHEEP, SHEEP, RABBIT}) AddFriend(id);
    // Half the wider horizontal side of the model at rest serves as the body's radius.
    const auto body = [](const IGUnit& unit) {
        const Vec3 size = Models::Find(unit.Owner().Name)->RestBounds().Size();
        return std::max(size.x, size.z) / 2;
    };
    std::vector<std::string> overlaps;
    for (int check = 0; check < 60; ++check) {
        RunSeconds(1);
        const std::vector<int> friends = Units().GetKeyList(eUnitType::Friends);
        for (auto a = friends.begin(); a != friends.end(); ++a) {
            for (auto b = a + 1; b != friends.end(); ++b) {
                const IGUnit& first = *Units().GetUnit(*a);
                const IGUnit& second = *Units().GetUnit(*b);
                const Vec3 apart = first.Owner().Position() - second.Owner().Position();
                // Only the horizontal distance counts, so a sunken hippo is not apart from a
                // friend standing above it. Two bodies of radius 0.5 must keep 0.7 between them.
                if (glm::length(Vec2(apart.x, apart.z)) >= 0.7f * (body(first) + body(second))) continue;
                overlaps.push_back(
                    Format("{0} in {1} after {2} s", first.Owner().Name, second.Owner().Name, check + 1));
            }
        }
    }
    EXPECT_THAT(overlaps, testing::IsEmpty());
    for (const int hippo : {int(HIPPO), HIPPO + 1})
        EXPECT_TRUE(Units().GetUnit(hippo)->Owner().Get<ZQCharacter>()->IsFreeze());

    // Deer are too wide to come within the couple's 0.6; the follower still arrives at its partner's side, content.
    Units().GetUnit(DEER)->Owner().Get<ZQCharacter>()->SetIsFreeze(true);
    Units().GetUnit(DEER)->Owner().SetPosition({3, 0, -1});
    const SpeechBubble& bubble = *Units().GetUnit(DEER + 1)->SpeechBubbleObject;
    EXPECT_TRUE(RunUntil([&] { return bubble.Bubble_Heart->IsActiveInTree(); }, 20));
    EXPECT_TRUE(RunUntil([&] { return !bubble.IsOpened; }, 30));
}

} // namespace
