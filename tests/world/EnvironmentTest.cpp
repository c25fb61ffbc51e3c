/*
 * Checks the clock with its days and seasons, and what follows from it or from a tap: sky, light,
 * music, falling drops, gift boxes, puffs, labels and sparks. Most tests run simulated seconds and
 * then read the managers' pools directly, counting active and waiting entries. The last tests
 * leave the managers aside and drive single components on nodes they build themselves: a shake, an
 * eye extractor and a swap animation.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sky.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "ui/main/UIPosConverter.h"
#include "ui/main/controls/FlowUp.h"
#include "world/WorldTest.h"
#include "world/characters/ZQEyeExtractor.h"
#include "world/characters/ZQUnitAnimator.h"
#include "world/effects/ColorResUnitManager.h"
#include "world/effects/EffectManager.h"
#include "world/effects/GifBoxManager.h"
#include "world/effects/ObtainedByTap.h"
#include "world/effects/PeriodicShake.h"
#include "world/effects/TouchEffect.h"

namespace {

class EnvironmentTest : public WorldTest {
protected:
    // Active drops are the falling ones and inactive ones wait in the pool. Slots that are still
    // empty are skipped.
    static int Drops(Enum_ResourceType type, bool isFalling) {
        return static_cast<int>(std::ranges::count_if(ColorResUnitManager::Instance->ResPool, [&](ColorRes3D* drop) {
            return drop && drop->ResType == type && drop->Owner().IsActive() == isFalling;
        }));
    }
    // Hour can read 24, so the end of a day gives 1440 while the start of the next gives 0.
    int MinuteOfDay() const { return world->Hour * 60 + world->Minute; }
};

TEST_F(EnvironmentTest, TheSunsAngleGivesTheTimeAndEachMidnightOneNewDay) {
    struct Case {
        float Angle;
        int Hour, Minute;
        bool IsDay;
        int Day;
    };
    // Starting on day 29 lets the two midnights below reach the end of the month.
    world->Day = 29;
    // The cases run in order, since each day follows from the angle before. The sun turns 15
    // degrees an hour from 6:00 at angle 0, so 90 is 12:00 and -165, which is 195, is 19:00. Angle
    // -90 is still 24:00 of day 29, and -89 is 0:04 of day 30. The step from 1 to -60 passes
    // midnight again, and day 30 is followed by day 1 and the next season.
    for (const Case& expected : {Case{90, 12, 0, true, 29}, {180, 18, 0, true, 29}, {-165, 19, 0, false, 29}, {-90, 24, 0, false, 29},
                                 {-89, 0, 4, false, 30}, {-0.1f, 5, 59, false, 30}, {0, 6, 0, true, 30}, {1, 6, 4, true, 30}, {-60, 2, 0, false, 1}}) {
        SCOPED_TRACE(expected.Angle);
        world->GetTimeToAngle(expected.Angle);
        EXPECT_EQ(MinuteOfDay(), expected.Hour * 60 + expected.Minute);
        EXPECT_EQ(world->IsDayTime(), expected.IsDay);
        EXPECT_EQ(world->Day, expected.Day);
    }
    EXPECT_EQ(world->CurrentSeason, EnvironmentManager::Season::Summer);
}

TEST_F(EnvironmentTest, TheClockRunsAtItsSpeedAndJumpsInTens) {
    const int start = MinuteOfDay();
    RunSeconds(250);
    // At normal speed a game minute takes 25 seconds, so 250 seconds give 10 minutes.
    EXPECT_NEAR(MinuteOfDay() - start, 10, 1);
    world->SetTimeSpeed(10);
    RunSeconds(25);
    // Ten minutes at normal speed and ten at tenfold speed make 20. The total of 40 shows that a
    // jump of 15 counts as 20.
    world->AddTime(15);
    RunFrames(5);
    EXPECT_NEAR(MinuteOfDay() - start, 40, 1);
}

TEST_F(EnvironmentTest, TheClockRunsOnAfterASpeedOrAJumpThatIsNotFinite) {
    for (const float wrong : {INFINITY, -INFINITY, NAN}) {
        SCOPED_TRACE(wrong);
        world->SetTimeSpeed(wrong);
        world->AddTime(wrong);
        RunFrames(5);
        // A usable speed is set again before measuring, so what is tested is that the earlier
        // values left nothing behind in the clock.
        world->SetTimeSpeed(10);
        const int start = MinuteOfDay();
        RunSeconds(25);
        // Adding a day before the remainder allows for midnight: from 1435 to 5 is (5 - 1435 +
        // 1440) % 1440 = 10.
        EXPECT_NEAR((MinuteOfDay() - start + 24 * 60) % (24 * 60), 10, 1);
    }
}

TEST_F(EnvironmentTest, NightChangesSkyLightDropsAndMusicAndLeavesOneTrackPlaying) {
    GrowTree(1);
    RunSeconds(2);
    // Kept by reference, because NowBGM names another source after nightfall and the day's track
    // must then be found silent.
    AudioSource& dayTrack = *ZQKilnSoundPlayer::Instance->NowBGM;
    EXPECT_TRUE(dayTrack.IsPlaying());

    PassTwelveHours();
    RunSeconds(5);
    EXPECT_EQ(Scenes::Find<Sky>()->SharedMaterial(), Materials::Find(Materials::SKY_NIGHT));
    EXPECT_EQ(Light::Sun->Shadows, Light::ShadowMode::None);
    EXPECT_TRUE(Scenes::Find("MeadowFireflies"));
    EXPECT_EQ(Drops(Starlight, false), ColorResUnitManager::Instance->PoolSize);

    const AudioSource& track = *ZQKilnSoundPlayer::Instance->NowBGM;
    EXPECT_EQ(track.Clip, "BGM_Night");
    EXPECT_TRUE(track.IsPlaying());
    EXPECT_EQ(track.Volume(), 0.7f);
    EXPECT_FALSE(dayTrack.IsPlaying());
}

TEST_F(EnvironmentTest, DropsAreLimitedLandOnTheGrassAndEndInABurst) {
    GrowTree(1);
    // The tree grows again while the first pool is still being made, which the log line below
    // confirms.
    GrowTree(150);
    EXPECT_TRUE(Logged("PrevCreatingResCoroutine != null"));
    RunSeconds(5);
    ColorResUnitManager& pool = *ColorResUnitManager::Instance;
    // Fifty requests against a limited pool: the number falling must equal PoolSize, with the
    // surplus dropped.
    for (int i = 0; i < 50; ++i) pool.Generate({1, 2, -1});
    RunSeconds(1.4);
    EXPECT_EQ(Drops(Red, true), pool.PoolSize);
    EXPECT_GT(pool.ResPool[0]->Owner().Position().y, 0);
    EXPECT_LT(pool.ResPool[0]->Owner().Position().y, 0.5f);
    EXPECT_FLOAT_EQ(pool.ResPool[0]->Owner().LocalScale().x, 0.1f);

    RunSeconds(0.2);
    EXPECT_EQ(Drops(Red, true), 0);
    EXPECT_GT(scene->Find("RedBurst")->Get<ParticleSystem>()->ParticleCount(), 0);
}

TEST_F(EnvironmentTest, GiftBoxesPayThreeSecondsAfterTheyShowEvenBeyondThePool) {
    GrowTree(1);
    double paid = 0;
    for (int i = 0; i < 8; ++i) {
        GifBoxManager::Instance->GenerateResourceGiftBox(Red, 10, i < 2 ? 0 : 2, [&](auto, double value) { paid += value; });
    }
    // The checks fall at 2.9, 3.1, 4.9, 5.2 and 10.2 seconds. Two boxes show at once and pay 2 *
    // 10 = 20 at 3 s; six show after 2 s and bring the total to 80 at 5 s. The last check shows
    // that nothing is paid twice.
    for (const auto& [seconds, total] : {std::pair{2.9, 0}, {0.2, 20}, {1.8, 20}, {0.3, 80}, {5.0, 80}}) {
        RunSeconds(seconds);
        EXPECT_EQ(paid, total);
    }
}

TEST_F(EnvironmentTest, APuffAppearsWhereTheSurfaceWasTappedAtAnyZoom) {
    GrowTree(1500);
    RunFrames();
    const Vec3 place{4, 1, -3};
    const auto& leaves = *scene->Find("GrassPuff")->GetInChildren<ParticleSystem>();
    // Dirt must leave the grass effect untouched, so the particle found afterwards can only come
    // from the second call.
    EffectManager::Instance->Play_EnvTouchEff(place, SurfaceInfo::eSurfaceInfo::Dirt);
    EXPECT_EQ(leaves.ParticleCount(), 0);
    EffectManager::Instance->Play_EnvTouchEff(place, SurfaceInfo::eSurfaceInfo::Grass);
    EXPECT_TRUE(IsNear(leaves.ParticlePosition(0), place, 0.5f));
}

TEST_F(EnvironmentTest, LabelsAreReusedInTurnButSparksOnlyWhenIdle) {
    UIPosConverter::Initialize();
    const Node& layer = Canvas::Create("Feedback", 0, [](Node& node) {
        node.Add<ObtainedByTap>().PoolSize = 2;
        node.Add<TouchEffect>().PoolSize = 1;
    }).Owner();
    auto& labels = *layer.Get<ObtainedByTap>();
    // The entry of type None takes no label. With two labels, "1" goes to slot 0, "3" to slot 1,
    // and "4" takes slot 0 again.
    for (const auto& [type, text] : {std::pair{Red, "1"}, {None, "2"}, {Yellow, "3"}, {Green, "4"}}) {
        labels.GenerateTapLabel(type, text);
    }
    auto& sparks = *layer.Get<TouchEffect>();
    sparks.Generate({10, 10});
    // The only spark is still busy, so this call is dropped; the same call after 1.6 seconds finds
    // it idle.
    sparks.Generate({99, 99});
    RunSeconds(1.6);

    const Node& oldest = labels.LabelPool[0]->Owner();
    EXPECT_EQ(oldest.Get<Label>()->Text(), "4");
    EXPECT_EQ(oldest.LocalPosition(), Vec3(300, 150, 0));
    EXPECT_EQ(oldest.Get<Label>()->Alpha, 0);
    EXPECT_EQ(sparks.SpritePool[0]->StartPos, Vec2(10));
    sparks.Generate({99, 99});
    EXPECT_EQ(sparks.SpritePool[0]->StartPos, Vec2(99));
}

TEST_F(EnvironmentTest, AShakeSwaysAndSettlesBack) {
    auto& shake = scene->AddChild("Shaken").Add<PeriodicShake>();
    shake.target = shake.Owner();
    shake.PlayShake();
    RunSeconds(0.3);
    EXPECT_FALSE(IsNear(shake.target->Position(), Vec3(0)));
    RunSeconds(8);
    EXPECT_TRUE(IsNear(shake.target->Position(), Vec3(0)));
}

TEST_F(EnvironmentTest, EyeMarkersTakeTheFirstVerticesAndTrianglesFindTheirNeighbour) {
    Mesh square;
    square.Vertices = {{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}, {{0, 1, 0}}};
    // The two triangles share the edge between vertices 0 and 2, which makes each the other's only
    // possible neighbour.
    square.Indices = {2, 0, 1, 3, 0, 2};
    const auto& tool = *scene->AddChild("Face", [&](Node& face) {
        Model::FromMesh("Square", square)->AttachTo(face);
        auto& extractor = face.Add<ZQEyeExtractor>();
        extractor.TargetObject = face;
        for (int i = 0; i < 4; ++i) extractor.EyesPosObject.emplace_back(face.AddChild("Marker"));
    }).Get<ZQEyeExtractor>();
    // Marker i takes vertex i, so the third marker lands on (1, 1, 0).
    EXPECT_EQ(tool.EyesPosObject[2]->LocalPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(tool._PGTriangles[0].GetOnlyFriend(), &tool._PGTriangles[1]);
    EXPECT_EQ(tool._PGTriangles[1].CountNearTris(), 0);
}

TEST_F(EnvironmentTest, ASwapSlidesAsFarAsItsAnimationHasGoneAndStopsWhenCalledComplete) {
    Node& tile = scene->AddChild("Tile", [](Node& node) {
        node.SetLocalPosition({1, 0, 0});
        node.Add<Animator>()
            .AddState("Idle")
            .AddState("Selected")
            .AddState("Swapping")
            .WhenTrigger("Idle", "Selected", "Select")
            .WhenTrigger("Selected", "Idle", "Unselect")
            .WhenTrigger("Selected", "Swapping", "Swap")
            .WhenTrigger("Swapping", "Idle", "SwapCancel");
        node.Add<ZQPosAni>();
        node.Add<ZQUnitAnimator>();
    });
    ZQUnitAnimator& unit = *tile.Get<ZQUnitAnimator>();
    const Animator& states = *unit.UnitAnimator;
    unit.SelectAndHover();
    RunFrames();
    EXPECT_EQ(states.StateName(), "Selected");

    unit.Swap({3, 0, 2});
    // The test sets the ratio by hand where an animation would drive it: half the way from (1, 0,
    // 0) to (3, 0, 2) is (2, 0, 1).
    unit.PosAni->PosBlendRatio = 0.5f;
    RunFrames();
    EXPECT_EQ(states.StateName(), "Swapping");
    EXPECT_TRUE(IsNear(tile.LocalPosition(), Vec3(2, 0, 1)));
    EXPECT_FALSE(unit.IsMovingComplete());

    unit.PosAni->PosBlendRatio = 1;
    RunFrames();
    unit.OnMoveComplete();
    // The ratio falls back to 0 after the move is complete; the tile must stay at its goal and not
    // slide back to the start.
    unit.PosAni->PosBlendRatio = 0;
    unit.OnSwapComplete();
    RunFrames();
    EXPECT_TRUE(unit.IsMovingComplete());
    EXPECT_EQ(tile.LocalPosition(), Vec3(3, 0, 2));
    EXPECT_EQ(states.StateName(), "Idle");
    unit.ReturnStandBy();
    EXPECT_EQ(unit.PosAni->MovingState, ZQPosAni::eMovingState::StandBy);
}

} // namespace
