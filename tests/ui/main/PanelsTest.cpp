// The detail panels inside the whole game, with the shipped tables.

#include "data/text/ExtensionMethods.h"
#include "economy/buffs/BuffManager.h"
#include "economy/production/CoefficientManager.h"
#include "economy/skills/CoolTimeManager.h"
#include "economy/skills/SkillManager.h"
#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "ui/WholeGameTest.h"
#include "ui/lists/shop/UI_IC_Button.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/panels/SkyvineBoard.h"
#include "ui/main/panels/SkyvinePanel.h"
#include "ui/main/panels/StatPanel.h"
#include "ui/main/panels/StatTable.h"
#include "ui/main/panels/TreasureStatBoard.h"
#include "ui/main/panels/TreasureStatPanel.h"
#include "ui/main/panels/UI_SkillLevelUpGridItem.h"
#include "ui/main/panels/UnitContent.h"
#include "ui/main/panels/UnitStatBoard.h"
#include "ui/main/panels/UnitStatPanel.h"
#include "world/environment/EnvironmentManager.h"
#include "world/units/IGSkyvine.h"

namespace {

constexpr auto GREEN = Enum_ResourceType::Green;
constexpr int TREE = 1, DAISY = 101, TULIP = 102, PALM = 114, CHEST = 201, AMPHORA = 202, HEN = 1000;
constexpr int BOOST_RED = 1, BOOST_LIFE = 4, DAY_AND_NIGHT = 5;

// Reaches the panels through the live singletons of the running game. Layer() and Unit() look
// their object up at each call, so they follow a unit that is removed or replaced in the middle of
// a test.
class PanelsTest : public WholeGameTest {
protected:
    static UI3D_All& Layer() { return *UI3D_All::Instance; }
    static IGUnit* Unit(int index) { return UnitCreator::Instance->GetUnit(index); }
    static bool IsShown(const Component& part) { return part.Owner().IsActiveInTree(); }
    template <class Item = UI_SkillGridItem>
    static Item& Skill(std::string_view name) {
        // The result of Find is not checked, so the named item must already be in the scene; open
        // its panel first.
        return *Scenes::Find(name)->Get<Item>();
    }

    /// Opens a unit's or a treasure's panel as a hold does.
    void Describe(int index) {
        // The callback counts the closings and goes back to the plain view itself. Tests compare
        // the count to prove that a panel reports its closing once, however many ways it is
        // closed.
        const auto onClose = [this] {
            ++closings;
            InterfaceLayers::SetMode(eUIMode::Clicker);
        };
        // The mode changes before the unit is handed over, and treasures go to a panel of their
        // own.
        InterfaceLayers::SetMode(eUIMode::LookAround);
        if (Unit(index)->IsMatchType(eUnitType::Treasure)) {
            Layer().SetTreasureUnit(Unit(index), onClose);
        } else {
            Layer().SetLookAroundUnit(Unit(index), onClose);
        }
    }

    int closings = 0;
};

TEST_F(PanelsTest, TheTreesBoardFollowsLevelWalletAndNight) {
    SkyvinePanel& panel = *Layer().UI_SkyvinePanel;
    const SkyvineBoard& board = *panel.Board;
    // Level 24 is one short of the bonus at 25, so a single purchase shows both the nearly full
    // gauge and its restart.
    RaiseTo(TREE, 24);
    const double cost = game->Skyvine->GetLevelUpCost();
    SetRed(cost / 2);
    Open(eUIMode::Skyvine);
    // With half the cost in the wallet this press buys nothing: the level stays 24, the button is
    // dimmed to 0.6 and its fill stands at 0.5.
    panel.OnClickButton();
    EXPECT_EQ(board.BonusValue->Text(), "24 / 25");
    EXPECT_FLOAT_EQ(board.ButtonBG->Alpha, 0.6f);
    EXPECT_FLOAT_EQ(board.ReqResButton->ReqResTypeImage_Fill->FillAmount(), 0.5f);

    SetRed(cost);
    // The board follows the wallet by itself, but needs a few frames to do it.
    phone->Wait(0.1);
    EXPECT_EQ(board.ButtonBG->Alpha, 1);
    panel.OnClickButton();
    EXPECT_EQ(Red(), 0);
    EXPECT_EQ(board.Level->Text(), "Level 25");
    // The gauge counts from the last bonus reached: 0 at level 25, and 2 of 25 at level 27 further
    // down.
    EXPECT_EQ(board.BonusGauge->FillAmount(), 0);
    EXPECT_EQ(panel.GetSkyvineCurrentLevelCap(), 1);

    EnvironmentManager::Instance->AddTime(14 * 60);
    ASSERT_TRUE(Play("until day == false\nwait 0.1"));
    EXPECT_EQ(board.YieldIcons[0]->SpriteName(), "icon_starlight");

    Open(eUIMode::Clicker);
    EXPECT_FALSE(IsShown(panel));
    // The level rises while the panel is closed, so the opening has to read it afresh.
    RaiseTo(TREE, 27);
    Open(eUIMode::Skyvine);
    EXPECT_EQ(board.BonusValue->Text(), "2 / 25");
}

TEST_F(PanelsTest, TheTreesPanelWorksUnopenedAndWithoutATree) {
    SkyvinePanel& panel = *Layer().UI_SkyvinePanel;
    const int errors = Log::ErrorCount();
    SetRed(1e6);
    // The panel has not been opened yet, but its button already buys a level, from 1 to 2.
    panel.OnClickButton();
    EXPECT_EQ(panel.GetSkyvineLevel(), 2);

    UnitCreator::UnitManager->RemoveAllUnit(eUnitType::Skyvine);
    // With no tree the panel still opens and takes a press. It spends nothing, logs no error, and
    // its level, cap and grade all read 0.
    Layer().InitSkyvine(nullptr);
    const double red = Red();
    Open(eUIMode::Skyvine);
    panel.OnClickButton();
    EXPECT_EQ(Red(), red);
    EXPECT_EQ(panel.GetSkyvineLevel() + panel.GetSkyvineCurrentLevelCap() + panel.GetSkyvineGrade(), 0);
    EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST_F(PanelsTest, ASkillGoesFromLockedThroughUsedToReady) {
    const auto& row = Row<TableHeader_SkillInfo>(BOOST_RED);
    Open(eUIMode::Skyvine);
    UI_SkillGridItem& skill = Skill("Skill1");
    EXPECT_FALSE(IsShown(*skill.State));
    RaiseTo(TREE, row.UnlockLevel);
    // The tree is high enough now but there is no Green, so the press only shows what is lacking
    // and starts no buff.
    skill.OnClickButton();
    EXPECT_TRUE(IsShown(*skill.State));
    EXPECT_EQ(skill.State->Text(), "Need Leaves");
    EXPECT_EQ(BuffManager::GetBuffTime(BOOST_RED), 0);

    // Green for two uses is given so that the second press could pay. It must not, because the
    // cooldown has begun: one cost is left over.
    game->IncreaseLife(GREEN, 2 * row.Cost);
    skill.OnClickButton();
    skill.OnClickButton();
    EXPECT_EQ(game->GetResourceNumber(GREEN), row.Cost);
    EXPECT_NEAR(BuffManager::GetBuffTime(BOOST_RED), skill.SkillData->ActiveTime, 0.1);

    phone->Wait(10);
    EXPECT_NEAR(skill.RemainCoolTime, row.CoolTime - 10, 0.1);
    // The shade fills with the time that has passed, not with the time that remains: after 10
    // seconds it stands at 10 / CoolTime.
    EXPECT_NEAR(skill.CoolTimeShade->FillAmount(), 10.0 / row.CoolTime, 0.001);

    CoolTimeManager::RemoveSkillCoolTime(BOOST_RED);
    // 6000.5 seconds read as 100:00: the half second is dropped, and the 100 minutes are not
    // turned into hours.
    CoolTimeManager::AddSkillCoolTime(BOOST_RED, 6000.5);
    Layer().RefreshSkillView();
    EXPECT_EQ(skill.CoolTimeValue->Text(), "100:00");
    // The absence outlasts the 6000.5 seconds, so the cooldown ends while the game is away. The
    // wait after it gives the label time to change.
    phone->GoAway(6001);
    phone->Wait(1.1);
    EXPECT_EQ(skill.State->Text(), "Use");
    EXPECT_EQ(skill.SubIconLabel->Text(), "Lv 1");
}

TEST_F(PanelsTest, ASkillNeedsTheTrustedTime) {
    RaiseTo(TREE, Row<TableHeader_SkillInfo>(BOOST_RED).UnlockLevel);
    game->IncreaseLife(GREEN, 100);
    // The second phone starts on the same data folder, so the tree's level and the 100 Green must
    // be on disk before the first one is destroyed.
    game->FileSave(false);
    phone.reset();
    // Offline, the game can't learn the trusted time. The press then has to cost nothing and start
    // no buff, though the skill is unlocked and paid for.
    phone.emplace(Phone::Options{.DataFolder = folder, .Start = DateTime::FromDate(2026, 3, 5, 13), .Offline = true});
    EXPECT_TRUE(Play(R"(include play/steps/return.play
                        tap TreeButton until mode == Skyvine
                        wait 0.5
                        tap Skill1/Use
                        until "No connection" 1
                        expect wallet.Green == 100
                        expect buffs == 0)"));
}

TEST_F(PanelsTest, GemsRaiseASkillToItsHighestLevel) {
    SkillManager::AddOrUpdate(BOOST_LIFE, 1);
    SkillManager::AddOrUpdate(DAY_AND_NIGHT, 1);
    Open(eUIMode::Skyvine);
    // This skill has no levels to buy: there is no row for it in the level list and no level mark
    // on its button.
    EXPECT_FALSE(Scenes::Find("SkillLevel5"));
    EXPECT_FALSE(Skill("Skill5").SubIconObject->IsActive());

    auto& item = Skill<UI_SkillLevelUpGridItem>("SkillLevel4");
    // The cast changes the loaded row in place, so the description that the item builds next uses
    // these numbers. The 90 seconds come out as 1.5, which makes {time} a count of minutes.
    auto& next = const_cast<TableHeader_SkillLevelData&>(*TableDataManager::GetSkillLevelDataOrNull(BOOST_LIFE, 1));
    next.Value = 2.5;
    next.ActiveTime = 90;
    EXPECT_EQ(item.GetSkillDescription("{x} {time}", true), "2.5 1.5");

    const int highest = TableDataManager::GetSkillLevelDataCount(BOOST_LIFE);
    for (int level = 1; level < highest; ++level) {
        // One gem short must leave the level alone, and the one added after it must buy the level
        // and leave nothing. The cost is read again in each round because it belongs to the
        // current level.
        SetGems(item.SkillData->Cost - 1);
        item.OnClickButton();
        ASSERT_EQ(item.Level(), level);
        game->AddGem(1);
        item.OnClickButton();
        ASSERT_EQ(game->Diamond(), 0);
    }
    // A press at the highest level does nothing; the button has given way to the mark for the
    // maximum.
    item.OnClickButton();
    EXPECT_EQ(item.Level(), highest);
    EXPECT_TRUE(item.MaxLevelObject->IsActive() && !item.ButtonObject->IsActive());
    EXPECT_EQ(Skill("Skill4").SubIconLabel->Text(), "Max");
}

TEST_F(PanelsTest, APlainSkillGridIsBuiltOnce) {
    Node& node = Node::Create("Content");
    auto& content = node.Add<UnitContent>();
    content.SkillViewGrid = node.Add<Grid>();
    content.Initialize();
    // The second call must add nothing, or the grid would hold two items for each row of the skill
    // table.
    content.Initialize();
    EXPECT_EQ(node.ChildCount(), TableDataManager::Count<TableHeader_SkillInfo>());
}

TEST_F(PanelsTest, TheStatisticsAreRebuiltAtEveryOpening) {
    const StatBoard& board = *Layer().UI_StatPanel->Board;
    Open(eUIMode::Stat);
    EXPECT_EQ(board.SpecialStat->StatItems[0]->Value->Text(), "+0%");
    Open(eUIMode::Clicker);
    // The friend's ability is changed while the panel is closed. 0.25 shows as +25% at the next
    // opening, so the items can't be left over from the first one.
    Row<TableHeader_FriendsInfo>(HEN).AbilityValue = 0.25f;
    CoefficientManager::AddFriendAbility(HEN);
    Open(eUIMode::Stat);

    EXPECT_EQ(board.SpecialStat->Table->Owner().ChildCount(), 6 + 4 * TableDataManager::Count<TableHeader_SkillInfo>());
    EXPECT_EQ(board.SpecialStat->StatItems[0]->Value->Text(), "+25%");
    EXPECT_EQ(board.SpecialStat->StatItems[7]->Description->Text(), "Woodpecker duration");
    // The special block hangs directly under the base block, so its offset is the height of that
    // block, downwards.
    EXPECT_EQ(board.SpecialStat->Owner().LocalPosition().y, -board.BaseStat->GetYSize());
    // A name that can't be built gives nothing back and leaves no empty row behind: the table
    // still has 2 children.
    EXPECT_FALSE(board.BaseStat->CreateTableItem("PreFab/UI/UITableSubTitle"));
    EXPECT_EQ(board.BaseStat->Table->Owner().ChildCount(), 2);
}

TEST_F(PanelsTest, TheUnitPanelPagesLevelsAndClosesOnce) {
    for (const int plant : {DAISY, TULIP, PALM}) GivePlant(plant);
    UnitStatPanel& panel = *Layer().UI_UnitStatPanel;
    const UnitStatBoard& board = *panel.Board;
    // Gathers the unit shown and both arrows into one value. It reads panel.Unit, so it may be
    // called only while a unit is open.
    const auto page = [&] {
        return std::tuple(panel.Unit->GetIndex(), IsShown(*board.PrevButton), IsShown(*board.NextButton));
    };
    Describe(DAISY);
    // There is no page before the first, so the press must neither wrap round nor lose the unit.
    panel.OnClickPrevUnit();
    EXPECT_EQ(page(), std::tuple(DAISY, false, true));
    panel.OClickNextUnit();
    EXPECT_EQ(page(), std::tuple(TULIP, true, true));
    panel.OClickNextUnit();
    EXPECT_EQ(page(), std::tuple(PALM, true, false));
    EXPECT_FALSE(board.CommandInfo->IsActive());

    // Page 0 is the daisy, whose record shows the level bought here.
    panel.ChangeUnit(0);
    SetRed(1e9);
    panel.OnClickButton();
    EXPECT_EQ(board.Level->Text(), "Level 2");
    Layer().ReleaseLookAroundUnit();
    // The panel has been released but its buttons can still be pressed. Neither press may buy a
    // level, turn a page or report a second closing, so the daisy stays at 2 and the count at 1.
    panel.OnClickButton();
    panel.OClickNextUnit();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Record(DAISY).CurrentLevel, 2);
    EXPECT_FALSE(panel.Unit);

    // The text left on the closed board is kept for comparison: after the jump to level 9 the
    // panel has to show another yield.
    const std::string yield = board.StatValue->Text();
    RaiseTo(DAISY, 9);
    Describe(DAISY);
    EXPECT_NE(board.StatValue->Text(), yield);
}

TEST_F(PanelsTest, AFriendShowsItsShareAndAbility) {
    const UnitStatBoard& board = *Layer().UI_UnitStatPanel->Board;
    auto& row = Row<TableHeader_FriendsInfo>(HEN);
    // Only the part above 1 is the friend's share: 1.125 gives 12.5%, shown as 12%.
    row.PowFactor = 1.125f;
    row.ReqResType1 = Enum_ResourceType::Yellow;
    UnitCreator::Instance->CreateFriend(HEN, &row);
    Describe(HEN);
    EXPECT_EQ(board.StatType->Text(), "All Apples");
    EXPECT_EQ(board.StatValue->Text(), "[6BCF36]+ 12%");
    EXPECT_TRUE(IsShown(*board.AbilityValue));

    // Not every ability has a line on the board; with this one the value is hidden.
    row.AbilityType = Enum_Ability::CreateGem;
    Describe(HEN);
    EXPECT_FALSE(IsShown(*board.AbilityValue));
    // The tree uses the same panel, but without a yield and without neighbours to page to.
    Describe(TREE);
    EXPECT_FALSE(IsShown(*board.StatValue) || IsShown(*board.PrevButton) || IsShown(*board.NextButton));
}

TEST_F(PanelsTest, ATreasurePaysWhatItShowsOnceHoweverItsPanelIsClosed) {
    TreasureStatPanel& panel = *Layer().UI_TreasurePanel;
    const UI_TSPanel_Button& take = *panel.Board->TSButton;
    Describe(CHEST);
    panel.OnClickExitButton();
    // The panel was left by its exit button, so a late press on the reward must pay nothing.
    panel.OnClickButton();
    EXPECT_EQ(Red(), 0);

    RaiseTo(TREE, 10);
    Describe(CHEST);
    // The promised amount is kept as text, because the wallet is compared in the same rounded form
    // at the end.
    const std::string shown = take.ResValue->Text();
    panel.OnClickButton();
    // Taking the reward and releasing the panel both close it, but together they count as one
    // closing. With the exit above, that makes 2.
    Layer().ReleaseTreasureUnit();
    phone->Wait(0.4);
    // The chest is paid but still in the garden, so it can be opened again. It offers no button
    // then, and the press pays nothing more.
    Describe(CHEST);
    EXPECT_FALSE(IsShown(take));
    panel.OnClickButton();
    // Another treasure is opened before the chest has gone. The chest's removal during the wait
    // must not clear the panel, which now belongs to the amphora.
    Describe(AMPHORA);
    phone->Wait(0.7);

    EXPECT_EQ(ExtensionMethods::ToCurrencyString(Red()), shown);
    EXPECT_FALSE(Unit(CHEST));
    EXPECT_EQ(panel.Unit.Get(), Unit(AMPHORA));
    EXPECT_TRUE(IsShown(take));
    EXPECT_EQ(closings, 2);
}

// A coupon or a prize from a patched table can name more than the wallet holds, which then keeps its most: the play
// log names what it took.
TEST_F(PanelsTest, ThePlayLogNamesWhatAFullWalletTook) {
    phone->Wait(6); // for the log to let go of the first gift
    // Starting from 20, an int has room for 2147483647 - 20 = 2147483627 more gems, and that is
    // the figure the log must name.
    SetGems(20);
    ASSERT_TRUE(game->TakeReward(Enum_RewardType::Gem, 1e308));
    EXPECT_EQ(game->Diamond(), std::numeric_limits<int>::max());
    // 1.5e308 + 1e308 is beyond the range of a double. The wallet stops at the largest finite
    // value, having taken about 0.3e308.
    SetRed(1.5e308);
    ASSERT_TRUE(game->TakeReward(Enum_RewardType::Red, 1e308));
    EXPECT_EQ(Red(), std::numeric_limits<double>::max());
    Open(eUIMode::Clicker);

    const auto line = [](Enum_UserPropertyType kind, double amount) {
        return Format("expect \"{0} {1}\"\n", ExtensionMethods::GetResTypeLocalName(kind),
                      ExtensionMethods::ToCurrencyString(amount));
    };
    // The full 1e308 would read 100CX, so that text must not appear anywhere.
    EXPECT_TRUE(Play(line(Enum_UserPropertyType::Gem, 2'147'483'627) +
                     line(Enum_UserPropertyType::Red, std::numeric_limits<double>::max() - 1.5e308) +
                     "expect not \"100CX\""));
}

TEST_F(PanelsTest, PanelsStayNearTheRightEdgeAtEveryAspect) {
    Open(eUIMode::Skyvine);
    for (const int width : {1350, 1440, 1620, 1728, 1920, 1925, 2160, 2340}) {
        Screen::SetWindowSize(width, 1080);
        Layer().SetPositionByCurrentResRatio();
        // The new place is read from the laid-out rectangle, so one frame has to run first.
        Engine::Step(Phone::FRAME);
        // A window narrower than 4:3 is laid out as 4:3.
        const float across = Canvas::ScreenSize().x;
        const float gap = across / 2 - Layer().UI_SkyvinePanel->Owner().Get<Widget>()->WorldRect().Max.x;
        // The gap is 32 up to a width of 2160. Beyond that half of the extra width is added, so
        // that at 2340 it is 32 + 90 = 122.
        EXPECT_NEAR(gap, 32 + std::max(across - 2160, 0.0f) / 2, 1) << width;
    }
}

} // namespace
