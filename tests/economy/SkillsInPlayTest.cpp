// Every kind of buff, started by its button in the whole game and measured in the wallet.

#include "play/Target.h"
#include "ui/WholeGameTest.h"
#include "world/environment/EnvironmentManager.h"
#include "world/units/IGSkyvine.h"

namespace {

constexpr auto GREEN = Enum_ResourceType::Green;
constexpr auto STARLIGHT = Enum_ResourceType::Starlight;

constexpr const char* TEN_TAPS = "tap 0.2,0.3 10";

/// A tree that has learned every skill, a daisy, and green to spend.
class SkillsInPlayTest : public WholeGameTest {
protected:
    // A fatal failure in the base SetUp returns only from that function, so the macro is needed to
    // stop here as well.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WholeGameTest::SetUp());
        // Takes the last SkillInfo row as the one that opens last, so a skill with a higher level
        // further up would stay locked.
        while (game->Skyvine->GetLevel() < TableDataManager::Rows<TableHeader_SkillInfo>().back().UnlockLevel) {
            game->Skyvine->SetLevelForce_Dev();
        }
        game->IncreaseLife(GREEN, 1000);
        Play(TEN_TAPS);
        Play("tap PlantsButton\nwait 0.5\ntap Plant101/Buy until plants == 1 5\ntap PlantsPage/Close\nwait 1");
        // Measured after the daisy is bought and before any skill is used. The tests express their
        // gains in these two units.
        tap = CoefficientManager::RedTap();
        tick = CoefficientManager::RedTick();
    }
    // The checks need the running game, so they come before the base class takes it down.
    void TearDown() override {
        Play("expect errors == 0\nexpect missingTexts == 0\nexpect missingAssets == 0");
        WholeGameTest::TearDown();
    }

    static const EnvironmentManager& World() { return *EnvironmentManager::Instance; }

    void Play(const std::string& script) { EXPECT_TRUE(WholeGameTest::Play(script)); }
    // The net change, which is negative when the script spends more than it earns.
    double Gain(Enum_ResourceType resource, const std::string& script) {
        const double before = game->GetResourceNumber(resource);
        Play(script);
        return game->GetResourceNumber(resource) - before;
    }
    /// The red of ten taps in plain taps, to which the daisy adds next to nothing.
    double TenTaps() { return std::round(Gain(RED, TEN_TAPS) / tap); }

    /// Uses the skill of this kind from the tree's panel, and gives its first level.
    const TableHeader_SkillLevelData& Use(Enum_BuffType kind) {
        const auto levels = TableDataManager::Rows<TableHeader_SkillLevelData>();
        // The result is used without a check, so the kind must have a row. The first match is
        // level 1 as long as the rows are in order of level.
        const auto& level = *std::ranges::find(levels, kind, &TableHeader_SkillLevelData::BuffType);
        const std::string button = fmt::format("Skill{}/Use", level.SkillID);
        // Scrolls the list far one way first, so that the search below can move in one direction
        // and still pass every skill.
        Play("tap 0.2,0.3 until TreeButton\nwait 0.5\ntap TreeButton\nwait 0.5\nwheel Skills 30\nwait 1");
        for (int turn = 0; turn < 30 && !LocateTarget(button); ++turn) Play("wheel Skills -1\nwait 1");
        // A drop in green shows that the skill was really paid for. A button that is missing, or
        // still waiting for its cooltime, fails here.
        EXPECT_LT(Gain(GREEN, "tap " + button), 0);
        Play("tap TreePanel/Close");
        return level;
    }

    // Red for one tap and red for one second, both without buffs.
    double tap = 0;
    double tick = 0;
};

TEST_F(SkillsInPlayTest, BoostRedMultipliesTapsAndBoostLifeTicksTooInTheRain) {
    const auto& red = Use(Enum_BuffType::BoostRed);
    EXPECT_EQ(TenTaps(), 10 * red.Value);
    // BoostRed leaves the ticks alone. One tick of tolerance allows for where the ten seconds
    // begin and end.
    EXPECT_NEAR(Gain(RED, "wait 10"), 10 * tick, tick);

    const auto& life = Use(Enum_BuffType::BoostLife);
    EXPECT_TRUE(World().IsActiveRain());
    EXPECT_EQ(TenTaps(), 10 * red.Value * life.Value);
    EXPECT_NEAR(Gain(RED, "wait 10"), 10 * tick * life.Value, tick * life.Value);
    // The rain has stopped within these ten seconds, although the ticks were still raised during
    // them.
    EXPECT_FALSE(World().IsActiveRain());
    Play("until buffs == 0");
    EXPECT_EQ(TenTaps(), 10);
}

TEST_F(SkillsInPlayTest, AutoTapTapsByItself) {
    const auto& level = Use(Enum_BuffType::AutoTap);
    // Value is the number of taps in a second. The margin covers one tap at the edge and the
    // little that the daisy adds.
    EXPECT_NEAR(Gain(RED, "wait 10") / tap, 10 * level.Value, 1.1);
    Play("until buffs == 0");
    // Only the daisy earns now, and its ten seconds must stay below the worth of one tap.
    EXPECT_LT(Gain(RED, "wait 10"), tap);
}

TEST_F(SkillsInPlayTest, RedBagsBoxesOpenByThemselves) {
    const double boxes = Use(Enum_BuffType::RedBag).Value;
    // Each box pays as much as one tap, so the gain in taps is the number of boxes.
    EXPECT_NEAR(Gain(RED, "wait 6") / tap, boxes, 0.1);
}

TEST_F(SkillsInPlayTest, ChangeDayNightMakesTapsPayStarlight) {
    // The skill turns day into night, so the test means nothing unless it starts by day.
    ASSERT_TRUE(World().IsDayTime());
    Use(Enum_BuffType::ChangeDayNight);
    Play("until day == false 5\nwait 2");
    EXPECT_DOUBLE_EQ(Gain(STARLIGHT, TEN_TAPS), 10 * CoefficientManager::StarlightTap());
}

TEST_F(SkillsInPlayTest, ForcePlantUpdateBuysLevelsWithTheShopClosed) {
    const double rounds = Use(Enum_BuffType::ForcePlantUpdate).Value;
    Play("wait 2");
    // The daisy is the only plant and starts at level 1, and each round buys it one more level.
    EXPECT_EQ(UnitCreator::UnitManager->GetPlantsLevel(), 1 + rounds);
}

TEST_F(SkillsInPlayTest, TimeWarpHurriesTheHarvest) {
    const auto& level = Use(Enum_BuffType::TimeWarp);
    // The wait has to fit inside the warp, or part of it would be paid at normal speed.
    EXPECT_NEAR(Gain(RED, "wait 10"), 10 * tick * level.Value, tick);
    Play("until buffs == 0");
    EXPECT_NEAR(Gain(RED, "wait 10"), 10 * tick, tick);
}

TEST_F(SkillsInPlayTest, ResetSkillCooltimeReadiesTheOthersAfterTheSnow) {
    Use(Enum_BuffType::BoostRed);
    const int reset = Use(Enum_BuffType::ResetSkillCooltime).SkillID;
    EXPECT_TRUE(World().IsActiveSnow());
    Play("wait 10");
    EXPECT_FALSE(World().IsActiveSnow());
    // The skill does not shorten its own wait, which still runs after the others are ready.
    EXPECT_GT(CoolTimeManager::GetSkillCoolTime(reset), 0);
    // The second use within the cooltime is the real check: Use expects green to be spent, which
    // works only if the wait is gone.
    Use(Enum_BuffType::BoostRed);
}

TEST_F(SkillsInPlayTest, AVideosHoldTapLetsAHeldFingerTapUntilItEnds) {
    // Without the buff a held finger counts as one tap at most, and the limit of 2 leaves room for
    // the daisy.
    EXPECT_LT(Gain(RED, "hold 0.2,0.3 3") / tap, 2);
    Play("tap ShopButton until mode == Shop\nwait 0.5");
    // Looks for the item one step of the wheel at a time and gives up after 30, in which case the
    // tap below fails.
    for (int turn = 0; turn < 30 && !LocateTarget("Item9/Buy"); ++turn) Play("wheel ItemsPage/List -1\nwait 1");
    Play("tap Item9/Buy\nuntil buffs has HoldTap 10\nwait 1\ntap Dialog/OkButton\nwait 0.5\nback\nwait 1");
    EXPECT_GT(Gain(RED, "hold 0.2,0.3 3") / tap, 10);
    Play("until buffs == 0 601");
    EXPECT_LT(Gain(RED, "hold 0.2,0.3 3") / tap, 2);
}

} // namespace
