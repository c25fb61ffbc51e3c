/*
 * Tests random boxes, the reward for time away and the lifetime of a log line, each by calling its
 * class directly with chosen input.
 */
#include <map>

#include "economy/EconomyTest.h"
#include "economy/rewards/GameLogHistoryInfo.h"
#include "economy/rewards/OfflineRewardManager.h"
#include "economy/rewards/RandomBoxManager.h"
#include "engine/core/Random.h"

namespace {

using RewardsTest = EconomyTest;

TEST_F(RewardsTest, ABoxDrawsByWeight) {
    LoadTables({{"RandomBoxData", "1;1;Gem;1;70#2;2;Gem;9;0#3;1;Gem;2;0#4;1;Gem;3;29#5;1;Gem;4;1"}});
    EXPECT_FALSE(RandomBoxManager::Initialize(nullptr));
    ASSERT_TRUE(RandomBoxManager::Initialize(TableDataManager::GetEnumeratorOrNull<TableHeader_RandomBoxData>()));
    EXPECT_FALSE(RandomBoxManager::GetRewardOrNull(2)) << "no weights";
    EXPECT_FALSE(RandomBoxManager::GetRewardOrNull(3)) << "no box";

    Random::Seed(1);
    std::map<double, int> draws;
    for (int i = 0; i < 20'000; ++i) ++draws[RandomBoxManager::GetRewardOrNull(1).value().second];
    // The weights of box 1 add up to 100, so 70 means 14,000 of 20,000 draws and 1 means 200. The
    // margins are more than four standard deviations wide, and the fixed seed keeps the result
    // repeatable.
    EXPECT_NEAR(draws[1], 14'000, 300);
    // A weight of 0 must never be drawn. Asking the map for a missing key gives 0.
    EXPECT_EQ(draws[2], 0);
    EXPECT_NEAR(draws[4], 200, 60);
    RandomBoxManager::Clear();
}

TEST_F(RewardsTest, TimeAwayPaysFromFiveMinutesUpToSixHours) {
    const auto rewardFor = [](double seconds) {
        return OfflineRewardManager::RewardFor(TimeSpan::FromSeconds(seconds));
    };
    EXPECT_FALSE(rewardFor(3600)) << "no red plants";
    CoefficientManager::AddOrUpdateRedTick(101, 2);
    EXPECT_FALSE(rewardFor(-3600));
    EXPECT_FALSE(rewardFor(299));
    EXPECT_EQ(rewardFor(300), 600);
    // Ten hours are cut to six: 21,600 s * 2 = 43,200. Below 300 s there is no reward at all.
    EXPECT_EQ(rewardFor(36'000), 43'200);
}

TEST_F(RewardsTest, ALogLineLastsFiveSecondsOfLocalTimeUnlessToldOtherwise) {
    clock.SetUtcOffset(TimeSpan::FromHours(9));
    const auto text = GameLogHistoryInfo::HistoryType::Text;
    // Noon UTC is 21:00 at an offset of nine hours, plus five seconds. An end of 0 asks for this
    // default, and another value is kept as it is.
    EXPECT_EQ(GameLogHistoryInfo(text, "", "t", 1, 0).EndTick, DateTime::FromDate(2026, 3, 5, 21, 0, 5).Ticks);
    EXPECT_EQ(GameLogHistoryInfo(text, "", "t", 1, 77).EndTick, 77);
}

} // namespace
