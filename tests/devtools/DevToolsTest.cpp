// The developer overlay, meter, build number and test button inside the whole game.

#include "devtools/ZQFPSDebug.h"
#include "engine/Engine.h"
#include "engine/input/Screen.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Interface.h"
#include "engine/widgets/Sprite.h"
#include "flow/camera/ZQCameraManager.h"
#include "ui/WholeGameTest.h"
#include "ui/lists/shop/ShopPanel.h"
#include "ui/lists/shop/UI_Contents.h"
#include "ui/lists/shop/UI_ItemContainer.h"
#include "ui/main/UI_All.h"
#include "ui/main/menu/MainMenuUI.h"
#include "world/units/IGSkyvine.h"

namespace {

using Page = ShopPanel::eContentType;
constexpr int TREE = 1, DAISY = 101, RABBIT = 1200, DUCK = 1300;

MainMenuUI& Menu() {
    return *UI_All::Instance->UI_MainMenu;
}

// Both dereferences are unchecked, so the page has to list the id.
UI_ItemContainer& Item(Page page, int id) {
    return **ShopPanel::Instance->Page(page).Items.Find(id);
}

std::string_view TestButtonSprite() {
    return Menu().testButtonBG->SpriteName();
}

class DevToolsTest : public WholeGameTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is set by the time the
    // base class starts the game.
    DevToolsTest() { isDevelopment = true; }

    void SetUp() override {
        // A fatal failure in the base SetUp only leaves that function. The macro stops here too,
        // before a script is played on a game that did not start.
        ASSERT_NO_FATAL_FAILURE(WholeGameTest::SetUp());
        // Leaves the panel open, so each test starts with "Hide" on the screen.
        ASSERT_TRUE(Play("tap 0.5,0.3\ntap Show\nwait 0.2"));
    }

    static int Friends() { return UnitCreator::UnitManager->GetFriendsCount(); }
};

using ReleaseBuildTest = WholeGameTest;

TEST_F(ReleaseBuildTest, ShowsNoToolAndIgnoresTheirCommands) {
    ASSERT_TRUE(
        Play("tap 0.5,0.3\nkey `\nwait 0.2\n"
             "expect not Show\nexpect not Hide\nexpect not TestButton\nexpect not FrameRate\n"
             "expect not BuildNumber"));
    // A copy, because the function returns only a view and the calls below could change the name
    // behind it.
    const std::string sprite(TestButtonSprite());
    const double red = Red();
    Menu().SetTestButtonSprite(5);
    Menu().OnClickTestLevelUp();
    // Gives a delayed effect the time to show before the values are compared.
    phone->Wait(1);
    EXPECT_EQ(TestButtonSprite(), sprite);
    EXPECT_EQ(Red(), red);
    EXPECT_EQ(game->Skyvine->GetLevel(), 1);
    EXPECT_EQ(Engine::TargetFrameRate, 60);
    EXPECT_FALSE(Engine::VerticalSync);
}

TEST_F(DevToolsTest, TheBackQuoteHidesThePanelAndTheTestButtonShowsTheCap) {
    ASSERT_TRUE(
        Play("expect Hide\nexpect FrameRate\nexpect BuildNumber\nkey `\nwait 0.2\nexpect not Hide\n"
             "key `\nwait 0.2\ntap Hide\nwait 0.2\nexpect Show\nexpect not ResourceMax"));

    // The caps 9 and -1 share the last picture, so a cap without a picture of its own, even a
    // negative one, must not fail.
    const std::pair<int, std::string_view> sprites[] = {
        {0, "Icon_Levelup26"}, {3, "Icon_Levelup101"}, {9, "Icon_Levelup201"}, {-1, "Icon_Levelup201"}};
    for (const auto& [cap, sprite] : sprites) {
        Menu().SetTestButtonSprite(cap);
        EXPECT_EQ(TestButtonSprite(), sprite) << cap;
    }
}

TEST_F(DevToolsTest, ASystemDialogAboveThePanelKeepsItsOwnPictures) {
    ASSERT_TRUE(
        Play("include play/steps/open-settings.play\ntap RestoreButton\n"
             "until \"no garden in the cloud\" 10\nwait 0.5"));
    const std::optional<Image> screen = phone->TakeShot();
    ASSERT_TRUE(screen);
    // Bare parts of the dialog's light card, around its message.
    for (const Vec2 at : {Vec2(0.35f, 0.58f), Vec2(0.65f, 0.58f), Vec2(0.3f, 0.4f), Vec2(0.7f, 0.45f)}) {
        const glm::ivec2 pixel(at * Vec2(screen->Width, screen->Height));
        // Pixels lie row by row with four bytes each. In a shot of 853 x 480 the first point is
        // pixel 298, 278, which starts at byte (278 * 853 + 298) * 4.
        const uint8_t* rgb = &screen->Pixels[(pixel.y * screen->Width + pixel.x) * 4];
        // The smallest of the three channels has to be bright, so a tint from a picture of the
        // panel fails as well as a shadow.
        EXPECT_GT(static_cast<int>(std::min({rgb[0], rgb[1], rgb[2]})), 220) << at.x << ", " << at.y;
    }
}

TEST_F(DevToolsTest, TheControlsStandInThePixelsOfTheResolution) {
    // The positions below are worked out for this size, so another one would make them
    // meaningless.
    ASSERT_EQ(Screen::Size(), Vec2(853, 480));
    // The middles of the 100 square "Hide" at 0, H - 400 and the 100 x 50 "Resource Max" at 400, H - 50.
    const std::pair<const char*, Vec2> controls[] = {{"Hide", {50, 130}}, {"ResourceMax", {450, 455}}};
    for (const auto& [name, middle] : controls) {
        const std::optional<Vec2> place = Interface::PlaceOf(*Scenes::Find(name));
        ASSERT_TRUE(place) << name;
        // Places are fractions of the screen. The tolerance of 0.002 is about 1.7 pixels across
        // and 1 pixel down.
        EXPECT_NEAR(place->x, middle.x / 853, 0.002) << name;
        EXPECT_NEAR(place->y, middle.y / 480, 0.002) << name;
    }
}

TEST_F(DevToolsTest, TheTestButtonLevelsTheTreeToTheEndOfItsCapAndBuysWhatThatOpens) {
    // With this cap the button still fills the purse, but it raises no level and buys nothing.
    Record(TREE).CurrentLevelCap = 120;
    ASSERT_TRUE(Play("tap TestButton\nwait 1\nexpect tree.level == 1\nexpect plants == 0"));
    EXPECT_EQ(Red(), std::numeric_limits<double>::max());

    Record(TREE).CurrentLevelCap = 0;
    // The wait after the target is reached shows that the tree stops at 24 and does not run on
    // into the next cap.
    ASSERT_TRUE(Play("tap TestButton\nuntil tree.level == 24 5\nuntil plants == 1 5\nwait 1\nexpect tree.level == 24"));
    // The cap is not set again here, so it has to have moved on for the second tap to end at 49.
    ASSERT_TRUE(Play("tap TestButton\nuntil tree.level == 49 5\nwait 1\nexpect tree.level == 49"));
}

TEST_F(DevToolsTest, TheCameraButtonCyclesThroughTheFirstFourSlots) {
    ZQCameraManager& cameras = *ZQCameraManager::Instance;
    ASSERT_EQ(cameras.NowIndex(), ZQCameraManager::CLICKER);
    for (const int next : {0, 1, 2, 3}) {
        // The caption holds the current index and mode, so the name to tap is built anew after
        // each change.
        ASSERT_TRUE(Play(fmt::format("tap Camera[{}]{}\nwait 0.2", cameras.NowIndex(), cameras.NowMode())));
        EXPECT_EQ(cameras.NowIndex(), next);
    }
}

TEST_F(DevToolsTest, RemovedUnitsCanBeBoughtAgainAndNothingActsWithoutATree) {
    RaiseTo(TREE, 120);
    GivePlant(DAISY);
    ASSERT_TRUE(Play("tap ResourceMax\ntap CreateFriends\nuntil friends == 2 60\nwait 1"));
    // Makes sure that the plant counts as bought, or the change to Unlockable below would prove
    // nothing.
    ASSERT_EQ(Item(Page::Plants, DAISY).NowTechState(), eTechState::Unlocked);

    // Each command forgets only the kind that it removes.
    ASSERT_TRUE(Play("tap RemoveFriends\nwait 0.2\nexpect plants == 1\nexpect friends == 0"));
    EXPECT_EQ(Item(Page::Plants, DAISY).NowTechState(), eTechState::Unlocked);
    ASSERT_TRUE(Play("tap RemoveFlowers\nwait 0.2\nexpect plants == 0"));
    for (const auto& [page, id] : {std::pair(Page::Plants, DAISY), {Page::Friends, RABBIT}, {Page::Friends, DUCK}}) {
        EXPECT_EQ(Item(page, id).NowTechState(), eTechState::Unlockable) << id;
    }
    ASSERT_TRUE(Play("tap CreatePlants\ntap CreateFriends\nuntil friends == 2 60\nexpect plants >= 1"));

    ASSERT_TRUE(Play("tap RemoveAllUnits\nwait 0.2\nexpect plants == 0\nexpect friends == 0\nexpect treasures == 0"));
    // The handle turns false with the tree gone. The two commands after it need a tree and have to
    // return without touching the purse.
    EXPECT_FALSE(game->Skyvine);
    const double red = Red();
    ASSERT_TRUE(Play("tap ChangeTreeGrade\nwait 0.2"));
    Menu().OnClickTestLevelUp();
    phone->Wait(1);
    EXPECT_EQ(Red(), red);

    ASSERT_TRUE(Play("tap CreateSkyvine\nwait 1\nexpect tree.level == 1"));
    EXPECT_EQ(Scenes::Root().GetAllInChildren<IGSkyvine>().size(), 1);
    // The new tree is at level 1 again, so the plant goes back from Unlockable to Locked.
    EXPECT_EQ(Item(Page::Plants, DAISY).NowTechState(), eTechState::Locked);
}

TEST_F(DevToolsTest, EachRoundOfFriendsWaitsForEveryArrivalAndPassesOverFullKinds) {
    // A rabbit, a duck, a sheep, a pig and a dog a round; five sheep at most, and four of each other kind.
    RaiseTo(TREE, 400);
    // Four rounds of five make 20 and fill every kind but the sheep. The fifth round adds the last
    // sheep, and the sixth finds no room.
    for (const int friends : {5, 10, 15, 20, 21, 21}) {
        // The purse is filled before each round, and the wait is long enough for all five to
        // arrive before they are counted.
        ASSERT_TRUE(Play("tap ResourceMax\ntap CreateFriends\nwait 40"));
        EXPECT_EQ(Friends(), friends);
    }
}

TEST_F(DevToolsTest, ASlowFrameCountsInEveryBandItIsBelow) {
    ZQFPSDebug& meter = *Scenes::Find("FrameRate")->Get<ZQFPSDebug>();
    struct Case {
        double Rate;
        // One entry per limit, from 60 down to 10, in the order in which the counters are
        // collected below.
        std::array<int, 6> Bands;
    };
    // At 25 a frame is below 60, 50, 40 and 30 and counts in all four. At 59 it counts in none, so
    // the top band does not start right below 60.
    const Case cases[] = {
        {60, {0, 0, 0, 0, 0, 0}}, {59, {0, 0, 0, 0, 0, 0}}, {45, {1, 1, 0, 0, 0, 0}},
        {25, {1, 1, 1, 1, 0, 0}}, {8, {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& [rate, bands] : cases) {
        phone->FrameSeconds = 1 / rate;
        // The counts are compared exactly, so each case has to start from zero.
        meter.StartProfiling();
        for (int i = 0; i < 3; ++i) phone->RunFrame();
        EXPECT_NEAR(meter.FPS, rate, 0.01);
        const std::array<int, 6> counted{meter.CountUnder60FPS, meter.CountUnder50FPS, meter.CountUnder40FPS,
                                         meter.CountUnder30FPS, meter.CountUnder20FPS, meter.CountUnder10FPS};
        std::array<int, 6> expected = bands;
        // Three frames were run, so each band that applies holds 3: at 45 that is 3, 3, 0, 0, 0,
        // 0.
        for (int& count : expected) count *= 3;
        EXPECT_EQ(counted, expected) << rate;
    }
}

} // namespace
