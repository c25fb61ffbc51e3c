/*
 * Puts the reward screens on a bare test screen: trophies, daily missions, attendance calendar,
 * play log and timed offer, and the tab strip besides. The fixture loads small tables and starts
 * the achievement and mission managers from the save. Tests then write progress straight into the
 * user records, press the buttons, and compare the balances, labels and log lines with the numbers
 * in those tables.
 */
#include "economy/goals/AchievementManager.h"
#include "economy/goals/DailyMissionManager.h"
#include "engine/core/Format.h"
#include "engine/net/Reachability.h"
#include "services/facade/APIManager.h"
#include "ui/lists/rows/UICellAttendance.h"
#include "ui/lists/rows/UIFixedCellOutline.h"
#include "ui/lists/rows/UIItemDailyMission.h"
#include "ui/lists/rows/UIItemHistory.h"
#include "ui/lists/rows/UIScrollViewOutline.h"
#include "ui/main/ScreenLayerTest.h"
#include "ui/main/menu/UI_CurationInfo.h"

using testing::Contains;
using testing::ElementsAre;

/// The trophies, the calendar and the offer over a few rows of each table. The trusted time is never known.
class GoalsInterfaceTest : public ScreenLayerTest {
protected:
    GoalsInterfaceTest() {
        RegisterTrophyTemplates();
        RegisterAttendanceTemplates();
        RegisterPlayLogTemplates();
        // The node is switched off before APIManager is added, so the manager can be reached
        // through Instance without being active in the scene.
        Node& services = Node::Create("Services");
        services.SetActive(false);
        APIManager::Instance = services.Add<APIManager>();
        // In these texts '#' ends a row and ';' a column, so two in a row leave a column empty.
        // Achievement 1 has two steps, 2000 for 5 gems and 3000 for 7. Mission 1 needs 1000 taps,
        // costs 10 gems to finish outright and pays 60 Green.
        TableDataManager::LoadTexts({
            {"CommonConfig",
             "AchievementOutlinePreFabPath;PreFab/UI/AchievementOutline#"
             "MissionOutlinePreFabPath;PreFab/UI/MissionOutline#"
             "GameLogOutlinePreFabPath;PreFab/UI/GameLogOutline#"
             "AttendanceOutlinePreFabPath;PreFab/UI/AttendanceOutline#AttendanceColumnCount;2#"
             "DailyMissionFinalRewardType;Buff#DailyMissionFinalRewardValue;77#"
             "DailyRewardWhiteBG;day_white#DailyRewardGemBG;day_gem#RedFontColor;FF0000FF"},
            {"LanguagePack", "achievement_progress;;{0} of {1};;;;;;#found;;Found {0};;;;;;"},
            {"AchievementInfo",
             "1;Crop;d;SavePoint;Achievement;#2;Taps;d;TapScreen;Achievement;#"
             "3;Skills;d;UseSkill;Achievement;"},
            {"AchievementData", "1;1;2000;Gem;5#2;1;3000;Gem;7#3;2;1;RandomBox;1#4;3;1;Buff;10001"},
            {"DailyMission", "1;t;d;TapScreen;1000;10;Green;60;DailyMission;"},
            {"AttendanceInfo", "1;Gem;20;#2;TimeRed;2;#3;Friend;1000;#4;Gem;1;#5;Gem;1;"},
            {"ShopItemInfo", "15;CashPackage;Package;1;Cash;0;0;;;True;1.0.0;False"},
            {"PackageData", "1;1;Gem;9999#2;1;Green;10000"},
            {"CurationInfo",
             "1;15;2026-03-01 00:00:00;2026-03-06 00:00:00;First#"
             "2;15;2026-03-05 00:00:00;2026-03-12 00:00:00;Second"},
        });
        // Runs after the tables are loaded, since the user records that the tests fetch by ID
        // belong to their rows.
        AchievementManager::Init(*save);
        DailyMissionManager::Init(*save, {});
    }

    void OpenTrophies() {
        menu->SetUI();
        RunSeconds(0.5);
        menu->OnClickTrophy();
        RunSeconds(0.5);
    }
    // Looks for the button below the named row, because names such as "Claim" occur in more than
    // one. Both must exist; the lookups are not checked.
    void Click(std::string_view row, std::string_view button) {
        Scenes::Find(row)->Find(button)->Get<Button>()->Click();
        RunSeconds(0.1);
    }
    static bool Shows(std::string_view row, std::string_view part) { return Scenes::Find(row)->Find(part)->IsActive(); }
};

TEST_F(GoalsInterfaceTest, AnAchievementPaysEachStepOnceAndEndsAsDone) {
    OpenTrophies();
    // 1500 of the 2000 needed: the claim pays nothing. The letter A stands for thousands, so the
    // row reads 1.50A of 2A.
    AchievementManager::GetUserInfoOrNull(1)->processValue = 1500;
    Click("Achievement1", "Claim");
    EXPECT_EQ(game->Diamond(), 0);
    EXPECT_TRUE(Reads("1.50A of 2A"));

    // 9000 covers both steps at once, yet one press pays one step: 5 gems, then 7, then nothing,
    // 12 in sum. The shown count stops at the last step's goal, hence 3A of 3A.
    AchievementManager::GetUserInfoOrNull(1)->processValue = 9000;
    for (int press = 0; press < 3; ++press) Click("Achievement1", "Claim");
    EXPECT_EQ(game->Diamond(), 12);
    EXPECT_TRUE(Reads("Crop II"));
    EXPECT_TRUE(Reads("3A of 3A"));
    EXPECT_TRUE(Shows("Achievement1", "Seal"));
    EXPECT_FALSE(Shows("Achievement1", "Claim"));
}

TEST_F(GoalsInterfaceTest, ARewardThatCannotBeGrantedStaysClaimable) {
    OpenTrophies();
    // Achievement 2 pays a RandomBox and achievement 3 a Buff, and neither can be granted in this
    // fixture. The step must stay at 0, or the reward would be lost.
    for (const int id : {2, 3}) {
        AchievementManager::GetUserInfoOrNull(id)->processValue = 1;
        Click(Format("Achievement{0}", id), "Claim");
        EXPECT_EQ(AchievementManager::GetUserInfoOrNull(id)->step, 0);
        EXPECT_EQ(Reads("require_internet_title"), id == 3) << "only a buff needs the trusted time";
    }
}

TEST_F(GoalsInterfaceTest, GemsFinishWhatIsLeftOfAMissionWithoutClaimingIt) {
    // The cost is the share still missing times the full cost, with the fraction dropped but never
    // below one gem. 0.001 of 10 would be 0.01 and becomes 1, while all of 10.9 becomes 10.
    EXPECT_EQ(UIItemDailyMission::GetFinalCompleteCost(0.999f, 10), 1);
    EXPECT_EQ(UIItemDailyMission::GetFinalCompleteCost(0, 10.9), 10);
    OpenTrophies();
    UserDailyMissionInfo& record = *DailyMissionManager::GetUserInfoOrNull(1);
    // Half of the 1000 taps are left, so finishing costs half of 10, which is 5 gems. With 4 the
    // press changes nothing; the fifth gem makes it work and leaves none.
    record.processValue = 500;
    game->AddGem(4);
    Tap("MissionsTab");
    RunSeconds(0.1);
    Click("Mission1", "CompleteNow");
    EXPECT_EQ(record.processValue, 500);

    game->AddGem(1);
    Click("Mission1", "CompleteNow");
    EXPECT_EQ(game->Diamond(), 0);
    EXPECT_FALSE(record.IsTakeReward);
    // The paid mission still waits to be claimed, so the tab keeps its notice until the claim
    // below.
    EXPECT_TRUE(Shows("MissionsTab", "Notice"));
    // The second press must pay nothing: Green ends at 60, not 120.
    for (int press = 0; press < 2; ++press) Click("Mission1", "Claim");
    EXPECT_EQ(game->GetResourceNumber(Enum_ResourceType::Green), 60);
    EXPECT_FALSE(Shows("MissionsTab", "Notice"));
}

TEST_F(GoalsInterfaceTest, AFinalRewardThatGrantsNothingIsLeftUnclaimed) {
    OpenTrophies();
    // Marks the only mission as claimed, which leaves the final reward next in line. CommonConfig
    // makes that Buff 77, which cannot be granted here.
    DailyMissionManager::GetUserInfoOrNull(1)->IsTakeReward = true;
    Tap("MissionsTab");
    Tap("ClaimFinalReward");
    EXPECT_FALSE(DailyMissionManager::IsTakeFinalReward);
    EXPECT_EQ(LinesStarting("The daily missions' final reward").size(), 1u);
}

TEST_F(GoalsInterfaceTest, TheCalendarFillsRowByRowAndChecksTheClaimedDays) {
    game->SetAttendanceDay(1);
    OpenTrophies();
    const UIFixedCellOutline& calendar = *menu->attendanceOutline;
    const auto cell = [&](int day) { return dynamic_cast<UICellAttendance*>(calendar.FindItem(day)); };
    for (int i = 0; i < 5; ++i) {
        // Two columns, from AttendanceColumnCount: i % 2 is the column and the whole-number i / 2
        // the row, so the fifth day starts the third row.
        EXPECT_EQ(cell(i + 1)->Owner().LocalPosition(),
                  Vec3(i % 2 * calendar.xOffsetLength, i / 2 * calendar.yOffsetLength, 0));
        EXPECT_EQ(cell(i + 1)->checkImage->Owner().IsActive(), i == 0);
    }
    EXPECT_EQ(cell(1)->BG->SpriteName(), "day_gem");
    // Day 2 pays TimeRed 2 and reads 7.20A, that is 7200 or 2 times 3600. Its colour is
    // RedFontColor from the table, FF0000FF.
    EXPECT_EQ(cell(2)->rewardLabel->Text(), "7.20A");
    EXPECT_EQ(cell(2)->rewardLabel->Tint, Color(1, 0, 0, 1));
    // Day 3 pays a friend, and such a reward shows no amount.
    EXPECT_FALSE(cell(3)->rewardLabel->Owner().IsActive());

    // The table has five days. After day 4 comes 5, after 5 the calendar starts again at 1, and so
    // it does for a stored day past its end, such as 9.
    for (const auto& [last, next] : {std::pair(0, 1), {4, 5}, {5, 1}, {9, 1}}) {
        game->SetAttendanceDay(last);
        EXPECT_EQ(UIFixedCellOutline::NextDayToClaim(), next);
    }
}

TEST_F(GoalsInterfaceTest, WithoutTheTrustedTimeAttendanceStaysOpenAndUnclaimed) {
    menu->OnActiveModalUI(MainMenuUI::eModelUIType::Attendance);
    Click("Attendance", "ClaimAttendance");
    EXPECT_EQ(screen->NowMode, eUIMode::Attendance);
    EXPECT_EQ(game->AttendanceDay(), 0);
}

TEST_F(GoalsInterfaceTest, PlayLogLinesLeaveOnTimeAndCloseTheGap) {
    using Type = GameLogHistoryInfo::HistoryType;
    Node& root = Node::Create("Log");
    auto& list = root.Add<UIScrollViewOutline>();
    list.Anchor_UIGrid = root.Add<Grid>();
    // Lines are stacked downwards in steps of 50, which the expected positions below count on.
    list.YOffsetLength = -50;
    const auto add = [&](GameLogHistoryInfo entry, bool checkDuplicate = false) {
        list.AddItem(entry, std::bind_front(&UIScrollViewOutline::AddDeleteItem, &list), checkDuplicate);
    };
    // Lets time pass, then calls UpdateItem by hand to drop lines whose time is over and move up
    // the rest, and returns the text and height of what remains.
    const auto linesAfter = [&](double seconds) {
        RunSeconds(seconds);
        list.UpdateItem();
        std::vector<std::string> lines;
        for (const UIItemBase* line : list.items) {
            lines.push_back(Format("{0} at {1}", line->titleName->Text(), Truncate(line->Owner().LocalPosition().y)));
        }
        return lines;
    };
    // Carries its own end time, one second from now: still there after 0.5 seconds, gone after
    // 1.5. An end time of 0 means a default life instead, so the line "Found" is still there after
    // 4.5 seconds and gone after 5.5.
    add({1, Type::Text, "", "Brief", 0, Time::LocalNow().AddSeconds(1).Ticks});
    add({2, Type::Text, "", "Replaced", 0, 0});
    // With checkDuplicate set, an entry takes the place of the line with the same id, here 2. Its
    // text is a key in LanguagePack, and 1500 fills the gap in "Found {0}".
    add({2, Type::Text, "", "found", 1500, 0}, true);
    EXPECT_THAT(linesAfter(0.5), ElementsAre("Brief at 0", "Found 1.50A at -50"));
    EXPECT_THAT(linesAfter(1), ElementsAre("Found 1.50A at 0"));

    GameLogHistoryInfo broken(Type::Text, "", "Broken", 0, 0);
    // A path without a prefab is logged and adds no line, so "Late" below still lands directly
    // under "Found".
    broken.OutlinePreFabPath = "Nowhere";
    add(broken);
    EXPECT_THAT(log, Contains("PreFab is null!! - Nowhere"));
    add({Type::Text, "", "Late", 0, 0});
    EXPECT_THAT(linesAfter(3), ElementsAre("Found 1.50A at 0", "Late at -50"));
    EXPECT_THAT(linesAfter(1), ElementsAre("Late at 0"));
}

TEST_F(GoalsInterfaceTest, TheOfferIsTheFirstInItsPeriodAndNeedsAStoreProduct) {
    BuildTimedOffer(*screen);
    auto& offer = *screen->Owner().Find("TimedOffer")->Get<UI_CurationInfo>();
    // Moves the device clock by the distance from now to the wanted day, which allows steps back
    // as well as forward. Switching the offer off and on makes it choose again.
    const auto shownOn = [&](int day) {
        clock.ShiftDevice((DateTime::FromDate(2026, 3, day) - Time::UtcNow()).TotalSeconds());
        offer.Owner().SetActive(false);
        offer.Owner().SetActive(true);
        return offer.curationRoot->IsActive() ? offer.title->Text() : "";
    };
    // The start of a period belongs to it and the end does not, so on day 12 the second offer is
    // already over. On day 5 both periods hold and the first row wins; on day 6 only the second is
    // left.
    EXPECT_EQ(shownOn(12), "");
    EXPECT_EQ(shownOn(1), "First");
    EXPECT_EQ(shownOn(5), "First");
    EXPECT_EQ(shownOn(6), "Second");
    EXPECT_TRUE(offer.noticeTweenPlayer->Owner().IsActive());
    EXPECT_EQ(offer.serviceDate->Text(), "[AA84FF]03.05.26~03.12.26[-]");
    EXPECT_EQ(offer.rewardValues[0]->Text(), "9999");
    EXPECT_EQ(offer.rewardValues[1]->Text(), "10A");

    // Reports the network as connected, so that the lack of a store product for shop item 15 is
    // what stops the purchase.
    Reachability::AcceptLoopback(true);
    Reachability::SetDisconnected(false);
    offer.OnClickBuy();
    EXPECT_THAT(log, Contains("Offer 2 has no store product."));
}

TEST_F(GoalsInterfaceTest, TheTabsFollowTheModeWithoutSettingItAndWaitForTheTutorial) {
    BuildTabStrip(*screen);
    screen->SetUIMode(eUIMode::ShopPlant);
    RunSeconds(0.5);
    // The mode alone does not bring up the tabs; they wait until EnterGame is set below.
    EXPECT_FALSE(IsShown("PlantsTab"));

    game->EnterGame = true;
    RunSeconds(0.5);
    EXPECT_TRUE(Scenes::Find("PlantsTab")->Get<Toggle>()->IsOn());
    // Had the tab set the mode again when it was switched on, PrevMode would no longer be the mode
    // from before the shop. A tap by the player, as below, does set it.
    EXPECT_EQ(screen->PrevMode, eUIMode::Clicker);
    Tap("TreeTab");
    EXPECT_EQ(detail->NowMode, eUIMode::Skyvine);
    EXPECT_FALSE(Scenes::Find("PlantsTab")->Get<Toggle>()->IsOn());
}
