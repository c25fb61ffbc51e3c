/*
 * Tests buffs on small tables and a simulated clock. A buff starts through UseSkill or Grant, time
 * moves through Pass or RestartAfter, and the outcome is read from the managers' coefficients,
 * remaining times and modes or from the wallet. The managers hold static state, so the tests rely
 * on the teardown in EconomyTest to start empty. The expected numbers all follow from the rows
 * loaded in SetUp and a TapBase of 10.
 */
#include "data/save/QPSerializationData.h"
#include "economy/EconomyTest.h"
#include "economy/production/LoopActionManager.h"
#include "flow/game/ZQGameManager.h"
#include "flow/input/HoldTapManager.h"
#include "world/environment/EnvironmentManager.h"
#include "world/environment/OrbitLight.h"

namespace {

constexpr int LIFE_SKILL = 1;
constexpr int RED_SKILL = 2;
constexpr int RESET_SKILL = 3;
constexpr int WARP_SKILL = 4;
// GetBuffTime takes skill ids and these ids alike, so the two ranges must not overlap.
constexpr int ADDING_BUFF = 10000;
constexpr int RESTARTING_BUFF = 10001;
constexpr int HOLD_TAP_BUFF = 10002;
constexpr int ENDLESS_BUFF = 10003;
constexpr int AUTO_TAP_BUFF = 10004;

class BuffsTest : public EconomyTest {
protected:
    // Rows are separated by # and columns by a semicolon. Skill 1 at its first level has a Value
    // of 2 and an ActiveTime of 60 s. In BuffInfo the flag after the time decides what a second
    // grant does: true adds the time, false starts it again.
    void SetUp() override {
        LoadTables({
            {"CommonConfig", "HoldTapMaxCount;7"},
            {"SkillInfo", "1;1;1;600;true;i;t#2;1;1;600;true;i;t#3;1;1;600;true;i;t#4;1;1;600;true;i;t"},
            {"SkillLevelData",
             "1;1;BoostLife;5;2;60#2;1;BoostLife;0;3;90#3;2;BoostRed;5;5;60#4;2;BoostRed;0;7;80#"
             "5;3;ResetSkillCooltime;0;0;30#6;4;TimeWarp;0;4;5"},
            {"BuffInfo",
             "10000;BoostLife;true;1.5;60;true;i;t#10001;BoostRed;true;2;60;false;i;t#"
             "10002;HoldTap;true;0;60;true;i;t#10003;Max;true;0;3153600000;false;i;t#"
             "10004;AutoTap;true;6.5;60;false;i;t"},
        });
        CoefficientManager::TapBase = 10;
    }

    // Levels count from 1 but the lookup counts from 0, hence the subtraction.
    static const TableHeader_SkillLevelData* Level(int skillID, int level) {
        return TableDataManager::GetSkillLevelDataOrNull(skillID, level - 1);
    }

    static void UseSkill(int skillID, int level = 1) {
        SkillManager::AddOrUpdate(skillID, level);
        BuffManager::AddBuff(TableDataManager::GetValueOrNull<TableHeader_SkillInfo>(skillID), Level(skillID, level),
                             Level(skillID, level)->ActiveTime, true);
    }

    static void Grant(int buffID) {
        const auto* info = TableDataManager::GetValueOrNull<TableHeader_BuffInfo>(buffID);
        BuffManager::AddBuff(info, info->ActiveTime, false);
    }

    // The engine gets one frame of 0.02 s however far the clock jumps, and only after the buffs
    // have been updated.
    void Pass(double seconds) {
        clock.Advance(seconds);
        BuffManager::Update();
        Engine::Step(0.02);
    }

    // The state must be taken before Clear empties the manager. The clock moves while no buff is
    // loaded, as it does while the game is closed.
    void RestartAfter(double seconds) {
        std::optional saved = BuffManager::GetState();
        BuffManager::Clear();
        clock.Advance(seconds);
        BuffManager::Init(saved);
    }
};

TEST_F(BuffsTest, BuffsMultiplyTogetherUntilEachEnds) {
    UseSkill(LIFE_SKILL);
    Pass(30);
    Grant(ADDING_BUFF);
    Grant(RESTARTING_BUFF);
    // 10 * 2 * 1.5 * 2 = 60. BoostRed leaves starlight alone, so that coefficient is 2 * 1.5 = 3.
    // The skill ends at 60 s and leaves 10 * 1.5 * 2 = 30, and the other two end at 90 s.
    EXPECT_EQ(CoefficientManager::RedTap(), 60);
    EXPECT_EQ(CoefficientManager::StarlightTickCoefficient(), 3);
    Pass(30.5);
    EXPECT_EQ(CoefficientManager::RedTap(), 30);
    Pass(30);
    EXPECT_EQ(CoefficientManager::RedTap(), 10);
    EXPECT_EQ(CoefficientManager::StarlightTickCoefficient(), 1);
    EXPECT_TRUE(BuffManager::GetState().buffInfos.empty());
}

TEST_F(BuffsTest, GrantingARunningBuffProlongsOrRestartsIt) {
    for (int round = 0; round < 2; ++round) {
        Pass(30);
        Grant(ADDING_BUFF);
        Grant(RESTARTING_BUFF);
        UseSkill(LIFE_SKILL);
    }
    // At the second grant 30 s are left. The adding buff gets 60 more and has 90, while the
    // restarting buff and the skill go back to 60.
    EXPECT_EQ(BuffManager::GetBuffTime(ADDING_BUFF), 90);
    EXPECT_EQ(BuffManager::GetBuffTime(RESTARTING_BUFF), 60);
    EXPECT_EQ(BuffManager::GetBuffTime(LIFE_SKILL), 60);
}

TEST_F(BuffsTest, AnUpgradeAddsTimeButOnlyBoostLifeGainsStrength) {
    UseSkill(LIFE_SKILL);
    UseSkill(RED_SKILL);
    Pass(10);
    BuffManager::UpdateBuff(Level(LIFE_SKILL, 2));
    BuffManager::UpdateBuff(Level(RED_SKILL, 2));
    // An upgrade adds the difference between the two active times: 50 left + (90 - 60) = 80, and
    // 50 + (80 - 60) = 70. BoostLife rises from 2 to 3, but BoostRed stays at 5 although its
    // second level says 7.
    EXPECT_EQ(BuffManager::GetBuffTime(LIFE_SKILL), 80);
    EXPECT_EQ(BuffManager::GetBuffTime(RED_SKILL), 70);
    EXPECT_EQ(CoefficientManager::RedTapCoefficient(), 3 * 5);
}

TEST_F(BuffsTest, ATimeWarpHurriesTheTickAndOtherBuffsWhileItRuns) {
    EnvironmentManager& world = AddAsleep<EnvironmentManager>();
    world.SunLight = &world.Owner().Add<OrbitLight>();
    int ticks = 0;
    const int tickID = LoopActionManager::AddAction(TimeSpan::FromSeconds(1), [&] { ++ticks; });
    AddAsleep<ZQGameManager>().LoopActionIDs = {tickID};
    // A new action runs on its first update, so that run is used up here before any ticks are
    // counted.
    LoopActionManager::Update();
    const auto ticksIn = [&](int seconds) {
        ticks = 0;
        for (int quarter = 0; quarter < seconds * 4; ++quarter) {
            Pass(0.25);
            LoopActionManager::Update();
        }
        return ticks;
    };

    Grant(ADDING_BUFF);
    UseSkill(WARP_SKILL);
    Grant(RESTARTING_BUFF);
    Pass(0);
    EXPECT_EQ(ticksIn(5), 20);
    // Times are given in real seconds at the warp's speed of 4: 60 s become 15, and 5 of them have
    // passed. This holds for the buff granted before the warp and for the one granted during it.
    EXPECT_EQ(BuffManager::GetBuffTime(ADDING_BUFF), 10);
    EXPECT_EQ(BuffManager::GetBuffTime(RESTARTING_BUFF), 10);
    EXPECT_EQ(ticksIn(2), 2);
    // Once the warp is over, the 10 s left count as 40 again, and two more seconds leave 38.
    EXPECT_NEAR(BuffManager::GetBuffTime(RESTARTING_BUFF), 38, 1);
    // The teardown does not clear LoopActionManager, and the action refers to a local variable, so
    // it must be removed before the test returns.
    LoopActionManager::RemoveAction(tickID);
}

TEST_F(BuffsTest, AutoTapCarriesItsLeftoverAndFollowsTheWorldsSpeed) {
    QPSerializationData save;
    ZQGameManager& game = AddAsleep<ZQGameManager>();
    game.platformData = &save;
    const auto redAfterASecond = [&] {
        for (int frame = 0; frame < 4; ++frame) {
            Engine::Step(0.25);
            BuffManager::Update();
        }
        return game.GetResourceNumber(Enum_ResourceType::Red);
    };
    Grant(AUTO_TAP_BUFF);
    // 6.5 taps are due in a second. Six of them pay 10 each and half a tap is carried over.
    EXPECT_EQ(redAfterASecond(), 60);
    EnvironmentManager& world = AddAsleep<EnvironmentManager>();
    world.TimeSpeedFactor = 2;
    // The lambda returns the whole wallet, not the gain. At double speed 13 taps and the carried
    // half make 13 full taps, so 60 + 130 = 190.
    EXPECT_EQ(redAfterASecond(), 190);

    // A speed that no frame could tap off leaves the taps of the seconds after it as they were.
    for (const float speed : {INFINITY, NAN, 1e38f}) {
        world.TimeSpeedFactor = speed;
        const double before = redAfterASecond();
        world.TimeSpeedFactor = 1;
        // The carried fraction may add one tap to the usual six, hence the tolerance of 10.
        EXPECT_NEAR(redAfterASecond() - before, 60, 10) << speed;
    }
}

TEST_F(BuffsTest, ABuffKeepsItsEndThroughRestartsAndLeavesNoMultiplierBehind) {
    UseSkill(LIFE_SKILL, 2);
    Grant(RESTARTING_BUFF);
    RestartAfter(20);
    // Level 2 of BoostLife has a Value of 3, so 10 * 3 * 2 = 60. After 65 s in all, its 90 s have
    // 25 left and the 60 s buff is gone together with its factor.
    EXPECT_EQ(CoefficientManager::RedTap(), 60);
    RestartAfter(45);
    EXPECT_EQ(BuffManager::GetBuffTime(LIFE_SKILL), 25);
    EXPECT_EQ(BuffManager::GetBuffTime(RESTARTING_BUFF), 0);
    EXPECT_EQ(CoefficientManager::RedTap(), 30);

    // A garden opened from another save has only that save's buffs.
    std::optional<BuffManager::State> none;
    // There is no Clear before this call: Init itself has to drop the buffs that are still
    // running.
    BuffManager::Init(none);
    EXPECT_EQ(BuffManager::GetBuffTime(LIFE_SKILL), 0);
}

TEST_F(BuffsTest, SettingTheClockBackDropsAllButEndlessBuffs) {
    Grant(ADDING_BUFF);
    Grant(ENDLESS_BUFF);
    // The device clock now reads earlier than when the buffs were granted, and the restart has to
    // notice it.
    clock.ShiftDevice(-30);
    RestartAfter(0);
    EXPECT_EQ(BuffManager::GetBuffTime(ADDING_BUFF), 0);
    EXPECT_GT(BuffManager::GetBuffTime(ENDLESS_BUFF), 3e9);
}

TEST_F(BuffsTest, TheOtherSkillsAreReadyWhenTheSnowStops) {
    SkillManager::AddOrUpdate(LIFE_SKILL, 1);
    CoolTimeManager::AddSkillCoolTime(LIFE_SKILL, 600);
    CoolTimeManager::AddSkillCoolTime(RESET_SKILL, 600);
    UseSkill(RESET_SKILL);
    Pass(0);
    Pass(9);
    // The waits still run normally 9 s after the start. The reset comes at 10 s, not at the end of
    // the 30 s ActiveTime, and spares the skill's own wait, which has 600 - 10 = 590 left.
    EXPECT_EQ(CoolTimeManager::GetSkillCoolTime(LIFE_SKILL), 591);
    Pass(1);
    EXPECT_EQ(CoolTimeManager::GetSkillCoolTime(LIFE_SKILL), 0);
    EXPECT_EQ(CoolTimeManager::GetSkillCoolTime(RESET_SKILL), 590);
}

TEST_F(BuffsTest, HoldTapLastsAsLongAsItsProlongedBuffAndSparesABoughtMode) {
    using enum HoldTapManager::Mode;
    HoldTapManager& holdTap = Node::Create("HoldTapManager").Add<HoldTapManager>();
    Grant(HOLD_TAP_BUFF);
    Pass(30);
    Grant(HOLD_TAP_BUFF);
    // The second grant came with 30 s left and made them 90, so the mode still holds after 85 more
    // seconds and ends within the next 6.
    Pass(85);
    EXPECT_EQ(holdTap.CurrentMode(), TimeLimit);
    Pass(6);
    EXPECT_EQ(holdTap.CurrentMode(), None);

    holdTap.SetMode(FullTime, 0);
    ASSERT_TRUE(holdTap.CheckStart(0));
    Grant(HOLD_TAP_BUFF);
    Pass(61);
    // The buff has run out by now, and its end must neither take away the FullTime mode nor stop
    // the hold in progress.
    EXPECT_EQ(holdTap.CurrentMode(), FullTime);
    EXPECT_TRUE(holdTap.IsStart());
}

} // namespace
