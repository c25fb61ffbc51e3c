/*
 * Tests how taps and ticks are worked out from plants, friends and buffs, and when timed actions
 * run. The calculation tests feed CoefficientManager or an ability directly and compare the
 * results, then some remove the sources and check that their factors go too. The tests of timed
 * actions drive LoopActionManager with the simulated clock.
 */
#include "economy/EconomyTest.h"
#include "economy/production/Ability.h"
#include "economy/production/LoopActionManager.h"

namespace {

using ProductionTest = EconomyTest;
using Coefficients = CoefficientManager;

TEST_F(ProductionTest, LoweringAbilitiesStopAtTheirConfiguredLimit) {
    LoadTables({{"CommonConfig", "SkillCostDown;0.5"}});
    DownAbility limited(Enum_Ability::SkillCostDown);
    EXPECT_EQ(limited.ToString(), "-0%");
    limited.AddOrUpdateAbility(1, 0.125f);
    limited.AddOrUpdateAbility(2, 0.3f);
    // A target that is already known gets its first value once more, and the 0.01 is ignored: 2 *
    // 0.3 = 0.6, which the limit cuts to 0.5. The sum over all targets, 0.725, is cut in the same
    // way.
    limited.AddOrUpdateAbility(2, 0.01f);
    EXPECT_FLOAT_EQ(limited.Coefficient(), 0.5f);
    EXPECT_EQ(limited.ToString(), "-50%");
    EXPECT_EQ(limited.ToString(1), "-12.5%");
    EXPECT_FLOAT_EQ(limited.GetTargetCoefficient(2), 0.5f) << "twice the first value, limited";
    EXPECT_FLOAT_EQ(limited.GetTargetCoefficient(3), 1);

    DownAbility unconfigured(Enum_Ability::PlantCostDown);
    unconfigured.AddOrUpdateAbility(1, 0.3f);
    // Without a limit in CommonConfig the ability lowers nothing.
    EXPECT_FLOAT_EQ(unconfigured.Coefficient(), 1);
}

TEST_F(ProductionTest, FriendsAndBuffsMultiplyTheirOwnResource) {
    LoadTables(
        {{"FriendsInfo", FriendRows({
                             {.ID = 1000, .Cost = "Green;5", .Ability = "BoostRedTap;0.1;0", .PowFactor = 7},
                             {.ID = 1100, .Cost = "Yellow;5", .PowFactor = 1.5f},
                             {.ID = 1200, .Cost = "Starlight;0", .Ability = "SkillActiveTimeUp;0.25;3", .PowFactor = 4},
                         })}});
    Coefficients::TapBase = 100;
    for (int id : {1000, 1000, 1100, 1200, 9999}) Coefficients::AddFriendAbility(id);
    Coefficients::AddOrUpdateRedTapBuff(1, 5);
    // Buffs and plants are replaced under the same id, while a friend added twice counts twice.
    Coefficients::AddOrUpdateRedTapBuff(1, 2);
    Coefficients::AddOrUpdateTickPlants(Enum_ResourceType::Red, 101, 1);
    Coefficients::AddOrUpdateTickPlants(Enum_ResourceType::Red, 101, 4);
    Coefficients::AddOrUpdateTickPlants(Enum_ResourceType::Red, 102, 6);
    Coefficients::AddOrUpdateTickPlants(Enum_ResourceType::Starlight, 115, 2);

    // 100 * 1.2 from two friends of 0.1 * 1.5 * 2 from the buff = 360. The PowFactor of the friend
    // bought with yellow raises red, and the 7 of the one bought with green shows in none of these
    // results.
    EXPECT_NEAR(Coefficients::RedTap(), 360, 1e-3);
    EXPECT_EQ(Coefficients::StarlightTap(), 400);
    // (4 + 6) * 1.5 = 15, without the tap buff. Starlight ticks give 2 * 4 = 8.
    EXPECT_EQ(Coefficients::RedTick(), 15);
    EXPECT_EQ(Coefficients::StarlightTick(), 8);
    EXPECT_EQ(Coefficients::ToStringAbilityCoefficient(Enum_Ability::BoostRedTap), "+20%");
    EXPECT_EQ(Coefficients::GetTargetAbilityCoefficient(Enum_Ability::SkillActiveTimeUp, 3), 1.25f);
    // This ability is kept under its target skill, 3, so asking with the friend's own id gives the
    // neutral 1.
    EXPECT_EQ(Coefficients::GetTargetAbilityCoefficient(Enum_Ability::SkillActiveTimeUp, 1200), 1);
    EXPECT_EQ(Coefficients::ToStringAbility(Enum_Ability::PlantCostDown, 0.2f), "+20%");
    EXPECT_EQ(Coefficients::ToStringAbility(Enum_Ability::CreateGem, 0.2f), "");

    Coefficients::ClearAbility();
    Coefficients::RemoveRedTapBuff(1);
    EXPECT_EQ(Coefficients::RedTap(), 100);
    // ClearAbility removes the friends' factors but leaves the plants, so the bare 2 remains.
    EXPECT_EQ(Coefficients::StarlightTick(), 2);
}

TEST_F(ProductionTest, ATargetedYellowPlantCountsOncePerBuff) {
    Coefficients::AddOrUpdateTickPlants(Enum_ResourceType::Yellow, 111, 10);
    Coefficients::AddOrUpdateTickPlants(Enum_ResourceType::Yellow, 112, 1);
    Coefficients::AddYellowTickTargetBuff(1, 111, 2);
    Coefficients::AddYellowTickTargetBuff(2, 111, 3);
    Coefficients::AddYellowTickBuff(3, 2);
    Coefficients::AddYellowTickBuff(3, 9);
    // Plant 111 counts as 10 * 2 + 10 * 3 = 50 and plant 112 as 1. The buff on all yellow doubles
    // the 51. Its second call, with 9, changes nothing, unlike the AddOrUpdate methods.
    EXPECT_EQ(Coefficients::YellowTick(), 102);

    Coefficients::RemoveYellowTickTargetBuff(1);
    Coefficients::RemoveYellowTickTargetBuff(2);
    Coefficients::RemoveYellowTickBuff(3);
    EXPECT_EQ(Coefficients::YellowTick(), 11);
}

TEST_F(ProductionTest, TimedActionsIgnoreTheDeviceClockAndMakeNothingUp) {
    int runs = 0;
    const int id = LoopActionManager::AddAction(TimeSpan::FromSeconds(1), [&] { ++runs; });
    const auto runsAfter = [&](double seconds) {
        clock.Advance(seconds);
        LoopActionManager::Update();
        return runs;
    };
    EXPECT_EQ(runsAfter(0), 1);
    EXPECT_EQ(runsAfter(0.9), 1);
    clock.SetUtcOffset(TimeSpan::FromHours(-1));
    clock.ShiftDevice(-600);
    EXPECT_EQ(runsAfter(0.1), 2);
    // Ten seconds hold ten intervals but bring a single run, and the next interval is counted from
    // that run.
    EXPECT_EQ(runsAfter(10), 3);
    EXPECT_EQ(runsAfter(0.25), 3);
    LoopActionManager::UpdateInterval(id, TimeSpan::FromMilliseconds(500));
    // The new interval applies to the wait already under way: 0.25 + 0.25 s since the last run is
    // enough.
    EXPECT_EQ(runsAfter(0.25), 4);
    EXPECT_TRUE(LoopActionManager::RemoveAction(id));
    EXPECT_FALSE(LoopActionManager::RemoveAction(id));

    const int delayed = LoopActionManager::AddAction(
        TimeSpan::FromSeconds(1), [&] { ++runs; }, 500);
    EXPECT_GT(delayed, id);
    EXPECT_EQ(runsAfter(0), 4);
    EXPECT_EQ(runsAfter(1.4), 4);
    // With a delay the action does not run at once. Its first run comes after the delay and one
    // interval, 0.5 + 1 = 1.5 s.
    EXPECT_EQ(runsAfter(0.1), 5);
    LoopActionManager::RemoveAction(delayed);
}

} // namespace
