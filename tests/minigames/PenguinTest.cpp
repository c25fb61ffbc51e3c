/*
 * Flies the penguin on the real stage and checks distance, pay, camera, power bar and result
 * panel. A small set of tables with round numbers replaces the shipped ones, so expected distances
 * can be worked out by hand. A shot runs from Fire through the landing to the collect button,
 * which pays and makes the next shot possible. One test without the fixture checks the launch
 * velocity by itself.
 */
#include "minigames/penguin/Penguin.h"

#include "engine/render/Camera.h"
#include "minigames/penguin/PenguinGameManager.h"
#include "minigames/penguin/PenguinUIController.h"
#include "minigames/penguin/StarEffect.h"
#include "minigames/penguin/UIPenguinResult.h"
#include "scenes/minigames/MiniGames.h"
#include "ui/main/ScreenLayerTest.h"

namespace {

/// The real stage and panels. A full shot at level 1 carries 40, and does not skip unless a test asks for it.
class PenguinTest : public ScreenLayerTest {
protected:
    PenguinTest() {
        // The tables come first, so that the panels and the stage are built with the values in
        // place.
        LoadTables(0);
        Canvas::Create("Penguin", LayerOrder::SCREEN, [this](Node& layer) { BuildPenguinInterface(layer, *screen); });
        launch = Node::Create("Stage", BuildPenguinStage).Get<PenguinGameManager>();
        panels = screen->UI_Penguin;
        cameras->CameraPos_Penguin = Node::Create("View");
        stages->NowSystemMode = SubSystemManager::eSubSystem::Penguin;
        screen->SetUIMode(eUIMode::Penguin);
        RunSeconds(1);
    }

    static void LoadTables(int skips) {
        // The skip count is the only placeholder. Tests call this again between shots, and the
        // next flight has to follow the new value.
        const std::string config = fmt::format("BaseDistance;40#LevelDistance;10#BarMaximumValue;100#"
                                               "BarSpeedPerSecond;1800#FlapPower;80#MaximumBounding;{}#",
                                               skips);
        // Fish 1 covers distances up to 20 and fish 2 those up to 100; nothing covers more.
        ASSERT_TRUE(TableDataManager::LoadTexts({{"CommonConfig", config},
                                                 {"PenguinReward", "1;20;1#2;100;2#"},
                                                 {"FishInfo", "1;0;fish_minnow#2;0;fish_salmon#"}}));
    }

    /// Gives the distance flown, and leaves the penguin ready for the next shot.
    float Fly(float power, int flaps = 0) {
        const Node& penguin = launch->penguin->Owner();
        const float start = penguin.Position().z;
        EXPECT_TRUE(launch->Fire(power));
        RunSeconds(1.1);
        for (int i = 0; i < flaps; ++i) Tap(MIDDLE);
        // Gives up after 30 seconds, so a penguin that never lands fails the height check below
        // instead of hanging the test.
        for (int i = 0; i < 300 && launch->penguin->IsFlying(); ++i) RunSeconds(0.1);
        EXPECT_FLOAT_EQ(penguin.Position().y, -6.63f);
        // Read before the button is tapped, because collecting takes the penguin back to its
        // start.
        const float distance = penguin.Position().z - start;
        Tap("CollectButton");
        return distance;
    }

    double Starlight() const { return game->GetResourceNumber(Enum_ResourceType::Starlight); }

    Handle<PenguinGameManager> launch;
    Handle<PenguinUIController> panels;
};

TEST(PenguinVelocity, ReachesItsTargetInAnyDirection) {
    const Vec3 from{1, 2, 3};
    for (const Vec3 to : {Vec3(1, 2, 30), Vec3(20, -4, 3), Vec3(-9, 3, -12)}) {
        // The result is put into the equation of a throw, with 4.905 as half of gravity. For the
        // first target, 27 ahead at the same height, 30 degrees need a speed of about 17.5 and a
        // flight of about 1.8 seconds.
        const Vec3 velocity = Penguin::GetVelocity(from, to, 30);
        const float level = std::hypot(velocity.x, velocity.z);
        const float seconds = std::hypot(to.x - from.x, to.z - from.z) / level;
        EXPECT_TRUE(IsNear(from + velocity * seconds - UP * 4.905f * seconds * seconds, to));
        EXPECT_NEAR(velocity.y / level, std::tan(30 * DEG_TO_RAD), 1e-5);
    }
}

TEST_F(PenguinTest, PowerLevelFlapsAndSkipsLengthenTheFlight) {
    // The arcs through 40, 20 and 50, carried on down to the sea.
    const float plain = Fly(1);
    EXPECT_NEAR(plain, 49.1f, 0.7f);
    // This is the first pay of the test, so the whole balance can be compared: 49.1 counts as 49
    // and gives 4900.
    EXPECT_EQ(Starlight(), std::trunc(plain) * 100);
    EXPECT_NEAR(Fly(0.5f), 28, 0.7f);
    EXPECT_GT(Fly(1, 5), plain + 10);

    LoadTables(4);
    // Four skips have to add more than 25 together, with shares that shrink by a quarter of the
    // first one.
    EXPECT_GT(Fly(1), plain + 10 + 7.5f + 5 + 2.5f);
    LoadTables(0);
    // One level adds LevelDistance, so the arc goes through 40 + 10 = 50.
    launch->LevelUp();
    EXPECT_NEAR(Fly(1), 59.4f, 0.7f);
}

TEST_F(PenguinTest, RefusesAShotUntilThePenguinIsBack) {
    EXPECT_FALSE(launch->Fire(0));
    ASSERT_TRUE(launch->Fire(0.1f));
    EXPECT_FALSE(launch->Fire(1));
    // The penguin has landed by now but nothing has been collected, and that alone must still hold
    // back the next shot.
    RunSeconds(5);
    ASSERT_FALSE(launch->penguin->IsFlying());
    EXPECT_FALSE(launch->Fire(1));
    Tap("CollectButton");
    EXPECT_TRUE(launch->Fire(1));
}

TEST_F(PenguinTest, TheCameraFollowsOnlyWithinTheStage) {
    const Node& star = panels->starEffect->Owner();
    // A shot of 0.9 is strong enough for the star. The later one stays just below that and also
    // leaves for the piano in mid-flight, after which the camera must not follow.
    launch->Fire(0.9f);
    RunSeconds(1.5);
    EXPECT_TRUE(Camera::Main->Owner().IsWithin(*launch->penguin->FollowSideCam));
    EXPECT_TRUE(star.IsActive());
    RunSeconds(4);
    EXPECT_FALSE(star.IsActive());
    Tap("CollectButton");

    launch->Fire(0.89f);
    stages->NowSystemMode = SubSystemManager::eSubSystem::Piano;
    RunSeconds(1.5);
    EXPECT_EQ(cameras->NowIndex(), ZQCameraManager::STATIC);
    EXPECT_FALSE(star.IsActive());
}

TEST_F(PenguinTest, EveryDistanceShowsAResultAndPaysItsWholeMetres) {
    // A range includes its end, so 20 is still a minnow and 20.99 is already a salmon, though both
    // pay for 20 metres. At 101 there is no fish left, but the pay remains.
    const std::tuple<float, std::string, double> cases[] = {
        {0.99f, "fish_minnow", 0}, {20, "fish_minnow", 2000}, {20.99f, "fish_salmon", 2000}, {101, "", 10100}};
    for (const auto& [distance, fish, pay] : cases) {
        const double before = Starlight();
        panels->InitRewardUI(distance);
        RunSeconds(0.5);
        EXPECT_EQ(panels->penguinResult->rewardIcon->SpriteName(), fish);
        Tap("CollectButton");
        EXPECT_EQ(Starlight() - before, pay);
    }
    // Only the flight of 101 may log this, so one line is expected for the four cases.
    EXPECT_THAT(LinesStarting("Can`t find fish"), testing::ElementsAre("Can`t find fishInfo : ID 0"));
}

TEST_F(PenguinTest, TheBarStaysFullForTwoFramesAndStartsOver) {
    panels->SetActive(true);
    const Slider& bar = *panels->Root->GetInChildren<Slider>();
    // At 1800 a second, a frame of a sixtieth adds 30 of 100. The fourth step would reach 1.2 and
    // is held at 1, the next stays there, and the one after starts from 0.
    for (const float value : {0.3f, 0.6f, 0.9f, 1.0f, 1.0f, 0.0f, 0.3f}) {
        RunFrames();
        EXPECT_NEAR(bar.Value(), value, 1e-4);
    }
}

} // namespace
