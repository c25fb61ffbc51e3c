/*
 * Builds a strip of four tabs at the bottom left and wires each toggle to its own MainTabPanel
 * method. AddTab makes the node, the two marks, the icon and the caption, and its handler holds
 * the strip by handle. The strip starts inactive and with alpha 0, while the relay that passes on
 * mode changes sits on the layer, outside the inactive node.
 */
#include "scenes/interface/ScreenLayer.h"
#include "scenes/kit/Kit.h"
#include "ui/main/controls/UIModeRelay.h"
#include "ui/main/controls/UI_FadeInOut.h"
#include "ui/main/menu/MainTabPanel.h"

namespace {

constexpr float TAB = 104;
constexpr float STEP = TAB + 12;

/// Its icon is "icon_" and its caption's key "menu_", each followed by `subject`.
Toggle& AddTab(MainTabPanel& strip, int place, std::string name, const std::string& subject,
               void (MainTabPanel::*handler)(bool)) {
    const Element tab = Kit::Group(strip, std::move(name), At::Left(place * STEP, 0, TAB, TAB));
    Toggle& toggle = tab.Add<Toggle>();
    toggle.OffMark = Kit::Image(tab, At::Fill(), "btn_cream");
    toggle.OnMark = Kit::Image(tab, At::Fill(-4), "btn_yellow");
    toggle.OnChange.Add(std::bind_front(handler, Handle(&strip)));
    Kit::Icon(tab, At::Center(0, 10, 72, 72), "icon_" + subject);
    Kit::Text(tab, At::BottomBand(-4, 36, -6, -6), Style::GARDEN.Sized(30)).Key("menu_" + subject);
    return toggle;
}

} // namespace

void BuildTabStrip(Element layer) {
    // With a step of 116, the fourth tab starts at 348 and ends at 452, the width given here.
    const Element root = Kit::Group(layer, "TabStrip", At::BottomLeft(28, 28, 3 * STEP + TAB, TAB)).Hidden().Alpha(0);
    auto& strip = root.Add<MainTabPanel>();
    strip.UI_PanelFadeInOut = root.Add<UI_FadeInOut>();
    // The braces evaluate in order, so the tabs are created from left to right and the index of
    // each equals its place.
    strip.UI_ToggleTab = {AddTab(strip, 0, "TreeTab", "tree", &MainTabPanel::OnClickTab_Skyvine),
                          AddTab(strip, 1, "PlantsTab", "plants", &MainTabPanel::OnClickTab_Plants),
                          AddTab(strip, 2, "FriendsTab", "friends", &MainTabPanel::OnClickTab_Friends),
                          AddTab(strip, 3, "ShopTab", "shop", &MainTabPanel::OnClickTab_Shop)};
    const int group = Toggle::NewGroup();
    for (Toggle* tab : strip.UI_ToggleTab) tab->Group = group;
    layer.Add<UIModeRelay>(std::bind_front(&MainTabPanel::ChangeUIMode, Handle(&strip)));
}
