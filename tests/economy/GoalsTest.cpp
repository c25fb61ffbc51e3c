/*
 * Tests the event queue and the three kinds of goals: achievements, daily missions and
 * collections. Progress goes in as events or friend ids, and comes out as process values, notify
 * flags and completion. Restarts are played by copying a manager's state into the save, clearing
 * the manager and calling Init again. The mission tests also depend on the reset hour of 9 and on
 * the clock starting at noon.
 */
#include "data/save/QPSerializationData.h"
#include "economy/EconomyTest.h"

namespace {

using enum Enum_CollectionEvent;

TEST(EventCollecterTest, KeepsOrderWhenEventsArriveWhileDraining) {
    while (EventCollecter::Any()) EventCollecter::Dequeue();
    EventCollecter::Enqueue(TapScreen, 1);
    EventCollecter::Enqueue(TapScreen, 2);
    std::vector<double> values;
    while (EventCollecter::Any()) {
        values.push_back(EventCollecter::Dequeue().Value);
        // Taking 1 puts 10 behind the waiting 2, and taking 2 puts 20 behind that. The third value
        // adds nothing, so the loop ends.
        if (values.size() < 3) EventCollecter::Enqueue(SavePoint, values.back() * 10);
    }
    EXPECT_EQ(values, (std::vector<double>{1, 2, 10, 20}));
}

class GoalsTest : public EconomyTest {
protected:
    // Achievement 1 has two steps, at 10 and at 50, and the other two have none. Collection 3 is
    // switched off by its flag. A collection row asks either for category flags or for one
    // friend's id, and its last column is the count needed.
    void SetUp() override {
        LoadTables({
            {"CommonConfig", "DailyMissionResetTime;9"},
            {"AchievementInfo",
             "1;t;d;TapScreen;Achievement;i#2;t;d;TreeLevelUp;Achievement;i#"
             "3;t;d;HighestLevelPlant;Achievement;i"},
            {"AchievementData", "1;1;10;Gem;1#2;1;50;Gem;1"},
            {"DailyMission", "1;t;d;TapScreen;10;5;Gem;1;DailyMission;i#2;t;d;UseSkill;1;5;Gem;1;DailyMission;i"},
            {"FriendsInfo", FriendRows({{.ID = 1000, .Category = "Aves|Gallus"},
                                        {.ID = 1100, .Category = "Aves"},
                                        {.ID = 1200, .Category = "Mammalia"}})},
            {"CollectionInfo", "1;true;Gem;5#2;true;Gem;5#3;false;Gem;5"},
            {"CollectionData", "1;1;Aves|Gallus;0;2#2;2;Aves;0;2#3;1;None;1200;1#4;3;Aves;0;1"},
        });
    }

    // Outlives the manager's Clear within a test, and Init of the missions also writes the reset
    // time into it.
    QPSerializationData save;
};

TEST_F(GoalsTest, AchievementsAddSetOrKeepTheHighestByKind) {
    AchievementManager::Init(save);
    for (auto kind : {TapScreen, TreeLevelUp, HighestLevelPlant}) {
        AchievementManager::UpdateUserInfo({kind, 12});
        AchievementManager::UpdateUserInfo({kind, 7});
    }
    // TapScreen adds up to 12 + 7 = 19, TreeLevelUp takes the latest value, 7, and
    // HighestLevelPlant keeps the larger one, 12.
    EXPECT_EQ(AchievementManager::GetUserInfoOrNull(1)->processValue, 19);
    EXPECT_EQ(AchievementManager::GetUserInfoOrNull(2)->processValue, 7);
    EXPECT_EQ(AchievementManager::GetUserInfoOrNull(3)->processValue, 12);
}

TEST_F(GoalsTest, AnAchievementIsFlaggedStepByStepAndAgainAfterARestart) {
    AchievementManager::Init(save);
    AchievementManager::UpdateUserInfo({TapScreen, 9});
    EXPECT_FALSE(AchievementManager::IsNotify());
    // 9 + 51 = 60 passes both steps at once, but they are claimed one at a time.
    AchievementManager::UpdateUserInfo({TapScreen, 51});
    EXPECT_TRUE(AchievementManager::IsNotify());

    // The reference stays valid after Clear because the save's list shares ownership of the same
    // records. Init takes those records up again, so the flag can be read through it.
    UserAchievementInfo& taps = *AchievementManager::GetUserInfoOrNull(1);
    taps.step = 1;
    taps.IsNotify = false;
    save.AchievementInfo = AchievementManager::GetUserInfos();
    AchievementManager::Clear();
    ASSERT_EQ(save.AchievementInfo.size(), 3u);
    // With the first step claimed, the 60 saved taps already reach the second step's 50, so Init
    // has to set the flag without any new event.
    AchievementManager::Init(save);
    EXPECT_EQ(AchievementManager::GetUserInfos().size(), 3u);
    EXPECT_TRUE(taps.IsNotify);

    taps.step = 2;
    taps.IsNotify = false;
    AchievementManager::UpdateUserInfo({TapScreen, 1000});
    EXPECT_FALSE(AchievementManager::IsNotify()) << "every step is claimed";
}

TEST_F(GoalsTest, AGoalSavedWithAnEventThatNamesNoneCountsWhatItsRowSays) {
    const auto unknown = static_cast<Enum_CollectionEvent>(200);
    save.AchievementInfo = {std::make_shared<UserAchievementInfo>()};
    save.MissionData.Missions = {std::make_shared<UserDailyMissionInfo>()};
    save.AchievementInfo[0]->ID = save.MissionData.Missions[0]->ID = 1;
    // The value 200 names no event. Init must take the event from the table row, or the taps below
    // would not count for either goal.
    save.AchievementInfo[0]->collectionType = save.MissionData.Missions[0]->collectionType = unknown;
    AchievementManager::Init(save);
    DailyMissionManager::Init(save, {});
    AchievementManager::UpdateUserInfo({TapScreen, 5});
    DailyMissionManager::UpdateUserInfo({TapScreen, 5});
    EXPECT_EQ(AchievementManager::GetUserInfoOrNull(1)->processValue, 5);
    EXPECT_EQ(DailyMissionManager::GetUserInfoOrNull(1)->processValue, 5);
}

// The first case has no 9 o'clock between its two times, and the fourth has one on the earlier
// day. An empty last reset always leads to a reset, and one that lies in the future does not.
TEST_F(GoalsTest, MissionsResetOnceForTheLatestResetTimeThatHasPassed) {
    const auto at = [](int day, int hour, int minute = 0) { return DateTime::FromDate(2026, 3, day, hour, minute); };
    const struct {
        DateTime LastReset, Now;
        bool Resets;
    } cases[] = {
        {at(4, 9, 1), at(5, 8, 59), false}, {at(4, 9, 1), at(5, 9, 1), true}, {at(5, 9, 1), at(5, 23), false},
        {at(4, 5), at(5, 5), true},         {at(5, 5), at(5, 6), false},      {{}, at(5, 5), true},
        {at(7, 10), at(5, 10), false},
    };
    for (const auto& [lastReset, now, resets] : cases) {
        EXPECT_EQ(DailyMissionManager::Update(lastReset, now), resets) << lastReset.ToString() << " " << now.ToString();
    }
    // Goes by the simulated clock, not by the times of the cases: from noon to 9 the next day is
    // 21 hours.
    EXPECT_EQ(DailyMissionManager::RemainingTime(), TimeSpan::FromHours(21));
}

TEST_F(GoalsTest, AMissionsDayRunsFromProgressThroughClaimsToTheReset) {
    auto withoutRow = std::make_shared<UserDailyMissionInfo>();
    withoutRow->ID = 99;
    save.MissionData.Missions = {withoutRow};
    DailyMissionManager::Init(save, {});
    // An empty reset time makes Init reset at once and store the moment in the save, which the
    // restarts below pass back in.
    EXPECT_EQ(save.UserInfo.ResetDailyMission, Time::UtcNow());

    DailyMissionManager::UpdateUserInfo({TapScreen, 6});
    EXPECT_FALSE(DailyMissionManager::IsNotify());
    // 6 + 4 reaches the goal of 10 exactly, which is enough.
    DailyMissionManager::UpdateUserInfo({TapScreen, 4});
    EXPECT_TRUE(DailyMissionManager::IsNotify());
    for (int id : {1, 2}) {
        DailyMissionManager::GetUserInfoOrNull(id)->IsTakeReward = true;
        DailyMissionManager::GetUserInfoOrNull(id)->IsNotify = false;
    }
    // Further taps still count, up to 11, but a claimed mission is not flagged again.
    DailyMissionManager::UpdateUserInfo({TapScreen, 1});
    EXPECT_FALSE(DailyMissionManager::IsNotify());
    // Mission 2 never made any progress here, so the count goes by claimed rewards.
    EXPECT_EQ(DailyMissionManager::CompleteCount(), 2);
    EXPECT_EQ(DailyMissionManager::MaxMissionCount(), 2) << "a record without a row must not block the final reward";
    DailyMissionManager::IsTakeFinalReward = true;

    const auto restartAfter = [&](double hours) {
        save.MissionData = DailyMissionManager::CopyTo();
        DailyMissionManager::Clear();
        clock.Advance(hours * 3600);
        DailyMissionManager::Init(save, save.UserInfo.ResetDailyMission);
    };
    // Noon plus 20 hours is 8 in the morning, before the reset, so claims and progress survive.
    // Two hours later 9 o'clock has passed and everything starts over.
    restartAfter(20);
    EXPECT_TRUE(DailyMissionManager::IsTakeFinalReward);
    EXPECT_EQ(DailyMissionManager::GetUserInfoOrNull(1)->processValue, 11);
    restartAfter(2);
    EXPECT_FALSE(DailyMissionManager::IsTakeFinalReward);
    EXPECT_EQ(DailyMissionManager::CompleteCount(), 0);
    EXPECT_EQ(DailyMissionManager::GetUserInfoOrNull(1)->processValue, 0);
}

TEST_F(GoalsTest, CollectionsCountByRowOrByEveryFlagUntilClaimed) {
    CollectionManager::Init(save);
    EXPECT_EQ(CollectionManager::GetUserInfoOrNull(3), nullptr);
    for (int id : {1000, 1100, 1200, 9999}) CollectionManager::UpdateCollection(id);
    // Only friend 1000 has both Aves and Gallus, so collection 1 stands at one of two. Either bird
    // counts for collection 2, which asks for Aves alone. Id 9999 has no row and is ignored.
    EXPECT_FALSE(CollectionManager::CheckComplete(1));
    EXPECT_TRUE(CollectionManager::CheckComplete(2));
    EXPECT_TRUE(CollectionManager::IsNotify());

    CollectionManager::UpdateCompleteInfo(2);
    EXPECT_FALSE(CollectionManager::IsNotify());
    // The same friend counts again and brings collection 1 to two. Collection 2 is already
    // claimed, so its count stays at 2 and it is not flagged anew.
    CollectionManager::UpdateCollection(1000);
    EXPECT_TRUE(CollectionManager::CheckComplete(1));
    EXPECT_EQ(CollectionManager::GetUserInfoOrNull(2)->collectionData.at(0).Item, 2);
    EXPECT_FALSE(CollectionManager::GetUserInfoOrNull(2)->IsNotify);
}

} // namespace
