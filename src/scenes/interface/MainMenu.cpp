/*
 * Builds the main menu: a bar of buttons, the garden's own buttons on the HUD, and the layer of
 * modals. The buttons report to one MainMenuUI, whose handles to buttons, icons and faders are
 * filled in along the way. The bar and the modal layer each start hidden and transparent with a
 * fader of their own, so either can be shown without the other. In most builders a small `at`
 * function turns a place number into a position.
 */
#include <memory>

#include "flow/input/GoBackListener.h"
#include "flow/input/UI_PressHoldEvent.h"
#include "scenes/interface/ScreenLayer.h"
#include "scenes/kit/Kit.h"
#include "ui/main/controls/UIZoneShortCut.h"
#include "ui/main/controls/UI_FadeInOut.h"
#include "ui/main/controls/UI_Neutralizer.h"
#include "ui/main/menu/MainMenuUI.h"

namespace {

constexpr float MARGIN = 28;
constexpr float LARGE = 148;
constexpr float SMALL = 104;
// From one small button to the next: 104 wide and 20 apart makes 124.
constexpr float STEP = SMALL + 20;

/// Its icon is "icon_" and its caption's key "menu_", each followed by `subject`.
Element MenuButton(Element parent, std::string name, const Anchors& at, const std::string& subject) {
    const Element button =
        Kit::RoundButton(parent, std::move(name), at, "icon_" + subject, "btn_cream", "menu_" + subject);
    // The caption shrinks with the button: 28 at the small size of 104, 32 at the large one of
    // 148.
    button.Get<Label>().SetFontSize(button.Get<Widget>().Width() < LARGE ? 28 : 32);
    return button;
}

/// The tutorial lifts these four out of the bar, so they are anchored to the screen and not to a frame of their own.
void AddPanelButtons(Element bar, MainMenuUI& menu) {
    // Centres four buttons on the middle of the screen: places 0 to 3 give -246, -82, 82 and 246,
    // with 16 between neighbours. The 1.5 is half of the last place, so it has to change with the
    // number of buttons.
    const auto at = [](int place) { return At::Bottom((place - 1.5f) * (LARGE + 16), MARGIN, LARGE, LARGE); };
    const Element tree = MenuButton(bar, "TreeButton", at(0), "tree");
    const Element plants = MenuButton(bar, "PlantsButton", at(1), "plants");
    const Element friends = MenuButton(bar, "FriendsButton", at(2), "friends");
    const Element shop = MenuButton(bar, "ShopButton", at(3), "shop");
    menu.SubSystem_TreeButton = tree.OnClick(menu, &MainMenuUI::OnClickUI_Skyvine);
    menu.SubSystem_PlantButton = plants.OnClick(menu, &MainMenuUI::OnClickUI_ShopPlants);
    menu.SubSystem_FriendButton = friends.OnClick(menu, &MainMenuUI::OnClickUI_ShopFriends);
    menu.SubSystem_ShopButton = shop.OnClick(menu, &MainMenuUI::OnClickUI_Shop);
    menu.SkyvineNoticeIcon = Kit::Notice(tree);
    menu.PlantsNoticeIcon = Kit::Notice(plants);
    menu.FriendsNoticeIcon = Kit::Notice(friends);
    menu.ShopNoticeIcon = Kit::Notice(shop);
}

void AddStageButtons(Element bar, MainMenuUI& menu) {
    const auto at = [](int place) { return At::BottomLeft(MARGIN + place * STEP, MARGIN, SMALL, SMALL); };
    MenuButton(bar, "GardenButton", at(0), "garden").OnClick(menu, &MainMenuUI::OnClickSubSystem_Skyvine);
    MenuButton(bar, "PianoButton", at(1), "piano").OnClick(menu, &MainMenuUI::OnClickSubSystem_Piano);
    MenuButton(bar, "PenguinButton", at(2), "penguin").OnClick(menu, &MainMenuUI::OnClickSubSystem_Penguin);
}

void AddModalButtons(Element bar, MainMenuUI& menu) {
    // Counts inwards from the right edge, so place 0 is the outermost: 28, 152, 276.
    const auto at = [](int place) { return At::TopRight(MARGIN + place * STEP, 24, SMALL, SMALL); };
    Kit::RoundButton(bar, "OptionButton", at(0), "icon_option").OnClick(menu, &MainMenuUI::OnClickSettings);
    const Element trophy = Kit::RoundButton(bar, "TrophyButton", at(1), "icon_trophy");
    menu.TrophyNoticeIcon = Kit::Notice(trophy.OnClick(menu, &MainMenuUI::OnClickTrophy));

    const Element test = Kit::RoundButton(bar, "TestButton", at(2), "Icon_Levelup26");
    menu.testButton = test.OnClick(menu, &MainMenuUI::OnClickTestLevelUp);
    menu.testButtonBG = test->Find("Icon")->Get<Sprite>();
}

/// A tap goes on to the next area, and a hold returns to the tree.
void AddZoneButton(Element hud, MainMenuUI& menu) {
    const Element zone = MenuButton(hud, "ZoneButton", At::BottomRight(MARGIN, MARGIN, SMALL, SMALL), "zone_skyvine");
    Button& button = zone.Get<Button>();
    button.TintTarget = zone->Find("Icon")->Get<Sprite>();
    menu.UI_ZoneShortCut = zone.Add<UIZoneShortCut>();
    menu.UI_ZoneShortCut->IconSprite = button;

    // The callbacks below outlive this function and copy what they use, so they carry handles and
    // not the local references.
    const Handle<MainMenuUI> target = menu;
    const Handle<UI_PressHoldEvent> hold = zone.Add<UI_PressHoldEvent>();
    // The release that ends a hold is a click too, and would move on again.
    const auto wasHeld = std::make_shared<bool>(false);
    hold->EventIntervalTime = 0;
    // The flag is shared through a pointer because each callback keeps its own copies. With a
    // plain bool, the click would not see what the hold has set.
    hold->onPressHold.Add([=] {
        *wasHeld = true;
        target->OnPressHoldZoneShortCut();
    });
    // A tap runs press, release and click with the flag still false, so the menu moves on. In a
    // hold, onPressHold sets the flag in between, and the click at the end does nothing. Clearing
    // it at the press keeps an earlier hold from blocking the next tap.
    button.OnPress.Add([=] {
        *wasHeld = false;
        hold->OnButtonPress();
    });
    button.OnRelease.Add([=] { hold->OnButtonRelease(); });
    button.OnClick.Add([=] {
        if (!*wasHeld) target->OnClickZoneShortCut();
    });
}

void AddGardenButtons(Element hud, MainMenuUI& menu) {
    // Place 0 would be the spot of the option button, 24 from the top at the same margin, so the
    // places used start at 1: 148, then 272.
    const auto at = [](int place) { return At::TopRight(MARGIN, 24 + place * STEP, SMALL, SMALL); };
    Kit::RoundButton(hud, "StatButton", at(1), "icon_stat").OnClick(menu, &MainMenuUI::OnClickUI_Stat);
    Kit::RoundButton(hud, "PhotoButton", at(2), "icon_photo").OnClick(menu, &MainMenuUI::OnClickScreenCaptureMode);
    // One step to the left of the zone button: 28 + 124 = 152 from the right edge.
    MenuButton(hud, "HomeButton", At::BottomRight(MARGIN + STEP, MARGIN, SMALL, SMALL), "home")
        .OnClick(menu, &MainMenuUI::OnClickShortCut_Skyvine);
    AddZoneButton(hud, menu);
}

void AddModalLayer(Element root, MainMenuUI& menu) {
    const Element modals = Kit::Group(root, "Modals").Hidden().Alpha(0);
    menu.UI_ModalPanel = modals.Add<UI_FadeInOut>();
    // Sits on the layer and not on a single modal, so the back key does the same whichever of them
    // is open.
    modals.Add<GoBackListener>().OnGoBack = [target = Handle<MainMenuUI>(menu)] { target->OnClickClose(); };
    BuildAttendanceModal(modals, menu);
    BuildTrophyModal(modals, menu);
    BuildSettingsModal(modals, menu);
}

} // namespace

MainMenuUI& BuildMainMenu(Element layer, Element hud) {
    const Element root = Kit::Group(layer, "MainMenu");
    root.Add<UI_Neutralizer>();
    auto& menu = root.Add<MainMenuUI>();

    const Element bar = Kit::Group(root, "Bar").Hidden().Alpha(0);
    menu.UI_ToggleMenuPanel = bar.Add<UI_FadeInOut>();
    AddPanelButtons(bar, menu);
    AddStageButtons(bar, menu);
    AddModalButtons(bar, menu);
    // These hang from the HUD, so the fader of the bar does not touch them.
    AddGardenButtons(hud, menu);
    // Added to the root after the bar, so that the modals lie over it.
    AddModalLayer(root, menu);
    return menu;
}
