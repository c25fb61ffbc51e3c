/*
 * Drives the main screen through its modes and checks which parts each one shows. Modes are
 * changed by taps, by the back key or directly on the screen object, which passes them on to the
 * menu and the detail layer. Simulated seconds then let animations and idle timers finish.
 * Quality, language and buffs are global, so tests that change them put them back at the end.
 */
#include "ui/main/ScreenLayerTest.h"
#include "economy/buffs/BuffManager.h"
#include "engine/input/Screen.h"
#include "ui/main/controls/UIZoneShortCut.h"
#include "ui/main/menu/GraphicsOption.h"
#include "ui/main/status/UI_BuffStatus.h"

using enum eUIMode;

TEST_F(ScreenLayerTest, HidesWhenIdleAndReturnsAtATouchOfTheGarden) {
    // The idle limit lies between 4.4 and 5.4 seconds.
    RunSeconds(4.4);
    EXPECT_EQ(screen->NowMode, Clicker);
    RunSeconds(1);
    EXPECT_EQ(screen->NowMode, AutoHide);
    EXPECT_EQ(menu->UIMode, Clicker) << "the parts are not told";
    EXPECT_FALSE(IsShown("TreeButton"));

    Tap(MIDDLE);
    RunSeconds(0.4);
    EXPECT_EQ(screen->NowMode, Clicker);
    EXPECT_TRUE(IsShown("TreeButton"));

    Tap("TreeButton");
    RunSeconds(6);
    EXPECT_EQ(screen->NowMode, Skyvine) << "only the plain view hides";
    // Asking for the mode already shown is refused.
    EXPECT_FALSE(detail->SetUIMode(Skyvine));
    EXPECT_EQ(detail->PrevMode, Skyvine);
}

TEST_F(ScreenLayerTest, TheTopBarShowsWhatTheModeAndTheOneBeforeItCallFor) {
    const std::tuple<eUIMode, eUIMode, std::string> cases[] = {
        {Option, Clicker, "Red Yellow Green "},
        {Clicker, Skyvine, "Red Green Gem "},
        {TutorialTreeLevelUp, Skyvine, "Red "},
        {Clicker, Shop, "Red Starlight Green Gem "},
        {Clicker, ShopPlant, "Red Starlight Yellow "},
        {TutorialPlantLevelUp, ShopFriend, "Red Starlight "},
        {Clicker, Penguin, "Starlight "},
        {Clicker, Stat, ""},
    };
    // Both modes are set each time, because the same mode can show different chips: the tree's
    // panel has three after the plain view but only Red after the tutorial step.
    for (const auto& [before, mode, expected] : cases) {
        screen->SetUIMode(before);
        screen->SetUIMode(mode);
        std::string shown;
        for (const auto& chip : Scenes::Find("TopStatus")->Children()) {
            // Cuts the name before "Chip", so the result lists the visible chips in the order of
            // the bar.
            if (chip->IsActive()) shown += chip->Name.substr(0, chip->Name.find("Chip")) + " ";
        }
        EXPECT_EQ(shown, expected) << EnumName(before) << " to " << EnumName(mode);
    }
}

TEST_F(ScreenLayerTest, ABuffCountsDownAndLeavesEvenWhileTheBarIsHidden) {
    // After one second 3600.5 remain and read 01:00:00; after two, 3599.5 read 59:59. Fractions
    // are dropped.
    BuffManager::AddBuff(TableDataManager::GetValueOrNull<TableHeader_BuffInfo>(10001), 3601.5, false);
    RunSeconds(1);
    EXPECT_TRUE(Reads("01:00:00"));
    RunSeconds(1);
    EXPECT_TRUE(Reads("59:59"));

    screen->SetUIMode(Piano);
    EXPECT_FALSE(IsShown("Buff10001"));
    // The clock jumps past the 3599.5 seconds left. The item must leave the grid though its bar is
    // hidden and can't show the countdown.
    clock.Advance(3600);
    RunFrames(2);
    EXPECT_FALSE(screen->UI_BuffStatus->UIBuffList[0]->IsInGrid);
    BuffManager::Clear();
}

TEST_F(ScreenLayerTest, TheDetailLayerShiftsWithTheAspect) {
    for (const auto& [width, shift] : {std::pair{1440, 320}, {1728, 180}, {1920, 120}, {2160, 0}}) {
        Screen::SetWindowSize(width, 1080);
        RunFrames();
        detail->SetPositionByCurrentResRatio();
        EXPECT_EQ(detail->Owner().LocalPosition().x, -shift) << width;
    }
    // The ratio is the resolution's, whatever the window's.
    Screen::SetResolution(1440, 1080);
    detail->SetPositionByCurrentResRatio();
    EXPECT_EQ(detail->Owner().LocalPosition().x, -320);
}

TEST_F(ScreenLayerTest, ATutorialModeLeavesOneButtonUsableUntilThePlainViewReturns) {
    screen->SetUIMode(TutorialRed);
    screen->SetUIMode(TutorialTreeLevelUp);
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("OptionButton"));
    EXPECT_TRUE(menu->SkyvineNoticeIcon->IsLive());
    // The tap lands on a button that the tutorial has locked, so the mode must not change.
    Tap("PlantsButton");
    EXPECT_EQ(screen->NowMode, TutorialTreeLevelUp);

    // Taking the tutorial's button back is not enough to free the menu; the others work again only
    // with the plain view.
    menu->RollBackButtonParent(TutorialTreeLevelUp);
    EXPECT_FALSE(IsShown("TreeButton"));
    screen->SetUIMode(Clicker);
    RunSeconds(0.3);
    Tap("PlantsButton");
    EXPECT_EQ(detail->NowMode, ShopPlant);
}

TEST_F(ScreenLayerTest, APanelOpenedFromAMiniGameClosesIntoTheGarden) {
    Tap("PianoButton");
    EXPECT_EQ(screen->NowMode, Piano);
    EXPECT_FALSE(IsShown("ShopButton"));
    Tap("TreeButton");
    // The panel was opened from the piano, yet closing it leads to the garden and not back to the
    // piano.
    detail->SetCancelCommand();
    EXPECT_EQ(screen->NowMode, Clicker);
}

TEST_F(ScreenLayerTest, AHoldOnTheZoneButtonReturnsToTheTreeAndStaysThere) {
    const auto icon = [] { return Scenes::Find("ZoneButton")->Find("Icon")->Get<Sprite>()->SpriteName(); };
    Tap("ZoneButton");
    Tap("ZoneButton");
    EXPECT_EQ(icon(), "icon_zone_well");

    const Vec2 place = *Interface::PlaceOf(*Scenes::Find("ZoneButton"));
    // The press is held for a second before it is let go. The release must not count as a tap as
    // well, or the zone would move on from the tree.
    Press(place);
    RunSeconds(1);
    Release(place);
    EXPECT_EQ(icon(), "icon_zone_skyvine");
    EXPECT_EQ(stages->SubSystem_Clicker->NowArea, LookAround::eArea::Skyvine);
}

TEST_F(ScreenLayerTest, SettingsAreStoredAtOnceAndTheBackKeyClosesThem) {
    Tap("OptionButton");
    RunSeconds(0.4);
    Tap("LowButton");
    Tap("KoreanButton");
    // The save is checked with the settings still open, so the choice can't depend on closing
    // them.
    EXPECT_EQ(save->UserInfo.GraphicsQuality, Enum_GraphicsOption::Low);
    EXPECT_EQ(save->UserInfo.SelectCountryCode, LocalLanguageManager::CountryCode::KR);
    EXPECT_FALSE(Scenes::Find("KoreanButton")->Child(1).IsActive()) << "the chosen language has no background";

    Back();
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("Settings"));
    EXPECT_EQ(screen->NowMode, Clicker);
    GraphicsOption::SelectQuality = Enum_GraphicsOption::Medium;
    LocalLanguageManager::SelectCode = LocalLanguageManager::CountryCode::US;
}
