// Every kind of buff, started by its button in the whole game and measured in the wallet.

#include <sstream>

#include "data/DataTest.h"
#include "economy/buffs/BuffManager.h"
#include "economy/production/CoefficientManager.h"
#include "economy/skills/CoolTimeManager.h"
#include "flow/game/ZQGameManager.h"
#include "play/Phone.h"
#include "play/Script.h"
#include "play/Target.h"
#include "services/server/NetworkManager.h"
#include "world/environment/EnvironmentManager.h"
#include "world/units/IGSkyvine.h"
#include "world/units/UnitCreator.h"

namespace {

using enum Enum_ResourceType;

constexpr const char* TEN_TAPS = "tap 0.2,0.3 10";

/// A tree that has learned every skill, a daisy, and green to spend.
class SkillsInPlayTest : public DataTest {
protected:
    void SetUp() override {
        Log::SetPrintedLevel(Log::Level::Warning);
        Play("include skip-tutorial.play");
        ASSERT_FALSE(HasFailure());
        while (Game().Skyvine->GetLevel() < TableDataManager::Rows<TableHeader_SkillInfo>().back().UnlockLevel) {
            Game().Skyvine->SetLevelForce_Dev();
        }
        Game().IncreaseLife(Green, 1000);
        Play(TEN_TAPS);
        Play("tap PlantsButton\nwait 0.5\ntap Plant101/Buy until plants == 1 5\ntap PlantsPage/Close\nwait 1");
        tap = CoefficientManager::RedTap();
        tick = CoefficientManager::RedTick();
    }
    void TearDown() override {
        Play("expect errors == 0\nexpect missingTexts == 0\nexpect missingAssets == 0");
        NetworkManager::ClearLoginAccount();
        NetworkManager::IsCheckServiceGroup = NetworkManager::IsCheckVersion = false;
    }

    static ZQGameManager& Game() { return *ZQGameManager::Instance; }
    static const EnvironmentManager& World() { return *EnvironmentManager::Instance; }

    void Play(const std::string& script) {
        std::istringstream text(script);
        EXPECT_TRUE(RunCommands(phone, ReadScript(text, Folders::Shipped / "../play/test")));
    }
    double Gain(Enum_ResourceType resource, const std::string& script) {
        const double before = Game().GetResourceNumber(resource);
        Play(script);
        return Game().GetResourceNumber(resource) - before;
    }
    /// The red of ten taps in plain taps, to which the daisy adds next to nothing.
    double TenTaps() { return std::round(Gain(Red, TEN_TAPS) / tap); }

    /// Uses the skill of this kind from the tree's panel, and gives its first level.
    const TableHeader_SkillLevelData& Use(Enum_BuffType kind) {
        const auto levels = TableDataManager::Rows<TableHeader_SkillLevelData>();
        const auto& level = *std::ranges::find(levels, kind, &TableHeader_SkillLevelData::BuffType);
        const std::string button = fmt::format("Skill{}/Use", level.SkillID);
        Play("tap 0.2,0.3 until TreeButton\nwait 0.5\ntap TreeButton\nwait 0.5\nwheel Skills 30\nwait 1");
        for (int turn = 0; turn < 30 && !LocateTarget(button); ++turn) Play("wheel Skills -1\nwait 1");
        EXPECT_LT(Gain(Green, "tap " + button), 0);
        Play("tap TreePanel/Close");
        return level;
    }

    Phone phone{{.DataFolder = folder}};
    double tap = 0;
    double tick = 0;
};

TEST_F(SkillsInPlayTest, BoostRedMultipliesTapsAndBoostLifeTicksTooInTheRain) {
    const auto& red = Use(Enum_BuffType::BoostRed);
    EXPECT_EQ(TenTaps(), 10 * red.Value);
    EXPECT_NEAR(Gain(Red, "wait 10"), 10 * tick, tick);

    const auto& life = Use(Enum_BuffType::BoostLife);
    EXPECT_TRUE(World().IsActiveRain());
    EXPECT_EQ(TenTaps(), 10 * red.Value * life.Value);
    EXPECT_NEAR(Gain(Red, "wait 10"), 10 * tick * life.Value, tick * life.Value);
    EXPECT_FALSE(World().IsActiveRain());
    Play("until buffs == 0");
    EXPECT_EQ(TenTaps(), 10);
}

TEST_F(SkillsInPlayTest, AutoTapTapsByItself) {
    const auto& level = Use(Enum_BuffType::AutoTap);
    EXPECT_NEAR(Gain(Red, "wait 10") / tap, 10 * level.Value, 1.1);
    Play("until buffs == 0");
    EXPECT_LT(Gain(Red, "wait 10"), tap);
}

TEST_F(SkillsInPlayTest, RedBagsBoxesOpenByThemselves) {
    const double boxes = Use(Enum_BuffType::RedBag).Value;
    EXPECT_NEAR(Gain(Red, "wait 6") / tap, boxes, 0.1);
}

TEST_F(SkillsInPlayTest, ChangeDayNightMakesTapsPayStarlight) {
    ASSERT_TRUE(World().IsDayTime());
    Use(Enum_BuffType::ChangeDayNight);
    Play("until day == false 5\nwait 2");
    EXPECT_DOUBLE_EQ(Gain(Starlight, TEN_TAPS), 10 * CoefficientManager::StarlightTap());
}

TEST_F(SkillsInPlayTest, ForcePlantUpdateBuysLevelsWithTheShopClosed) {
    const double rounds = Use(Enum_BuffType::ForcePlantUpdate).Value;
    Play("wait 2");
    EXPECT_EQ(UnitCreator::UnitManager->GetPlantsLevel(), 1 + rounds);
}

TEST_F(SkillsInPlayTest, TimeWarpHurriesTheHarvest) {
    const auto& level = Use(Enum_BuffType::TimeWarp);
    EXPECT_NEAR(Gain(Red, "wait 10"), 10 * tick * level.Value, tick);
    Play("until buffs == 0");
    EXPECT_NEAR(Gain(Red, "wait 10"), 10 * tick, tick);
}

TEST_F(SkillsInPlayTest, ResetSkillCooltimeReadiesTheOthersAfterTheSnow) {
    Use(Enum_BuffType::BoostRed);
    const int reset = Use(Enum_BuffType::ResetSkillCooltime).SkillID;
    EXPECT_TRUE(World().IsActiveSnow());
    Play("wait 10");
    EXPECT_FALSE(World().IsActiveSnow());
    EXPECT_GT(CoolTimeManager::GetSkillCoolTime(reset), 0);
    Use(Enum_BuffType::BoostRed);
}

TEST_F(SkillsInPlayTest, AVideosHoldTapLetsAHeldFingerTapUntilItEnds) {
    EXPECT_LT(Gain(Red, "hold 0.2,0.3 3") / tap, 2);
    Play("tap ShopButton until mode == Shop\nwait 0.5");
    for (int turn = 0; turn < 30 && !LocateTarget("Item9/Buy"); ++turn) Play("wheel ItemsPage/List -1\nwait 1");
    Play("tap Item9/Buy\nuntil buffs has HoldTap 10\nwait 1\ntap Dialog/OkButton\nwait 0.5\nback\nwait 1");
    EXPECT_GT(Gain(Red, "hold 0.2,0.3 3") / tap, 10);
    Play("until buffs == 0 601");
    EXPECT_LT(Gain(Red, "hold 0.2,0.3 3") / tap, 2);
}

} // namespace
