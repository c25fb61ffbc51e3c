/*
 * Builds the cards that describe a unit and a treasure, both on the frame that AddNameCard makes
 * and with the closing that FitOutPanel adds. Each card carries a panel component, which takes the
 * clicks, and a board component, which holds handles to the labels and buttons. The panel is given
 * its board, so its click handlers can reach what is shown.
 */
#include "scenes/interface/DetailLayer.h"
#include "ui/lists/shop/UI_IC_Button.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/panels/TreasureStatBoard.h"
#include "ui/main/panels/TreasureStatPanel.h"
#include "ui/main/panels/UnitStatBoard.h"
#include "ui/main/panels/UnitStatPanel.h"

namespace {

/// Within the right half of a 4:3 screen: the camera puts the unit in the left one.
constexpr float CARD_WIDTH = 664;
constexpr float LINE_WIDTH = CARD_WIDTH - 48;
constexpr float HEADER_TOP = 24;
constexpr float HEADER_HEIGHT = 104;
// 24 + 104 + 12 = 140 from the card's top. The text of both cards starts here, so a taller header
// pushes it down.
constexpr float BODY_TOP = HEADER_TOP + HEADER_HEIGHT + 12;
constexpr float DESCRIPTION_HEIGHT = 128;

struct NameCard {
    Element Root, Header, Name, Close;
};

// The name keeps 88 units free at either side, the width of the arrows that the unit's card puts
// there. The negative offsets let the close button stick out over the top right corner.
NameCard AddNameCard(Element dock, std::string name, float height, std::string_view header) {
    const Element card = Kit::Card(dock, std::move(name), At::TopRight(40, 240, CARD_WIDTH, height));
    const Element band = Kit::Image(card, At::TopBand(HEADER_TOP, HEADER_HEIGHT, 24, 24), header);
    return {card, band, Kit::Text(band, At::Fill(88, 12, 88, 16), Style::BANNER),
            Kit::RoundButton(card, "Close", At::TopRight(-20, -64, 96, 96), "icon_close", "btn_red")};
}

/// Gives the line; its labels say what, and how much.
Element AddFigureLine(Element lines, std::string name, Handle<Label>& type, Handle<Label>& value) {
    const Element line = Kit::Well(lines, At::Size(LINE_WIDTH, 88)).Named(std::move(name));
    // The line is 616 wide. This label runs from 24 to 360, and the value, 232 wide and 24 from
    // the right edge, begins at 360, so widening either makes them overlap.
    type = Kit::Text(line, At::Left(24, 0, 336, 76), Style::BODY);
    value = Kit::Text(line, At::Right(24, 0, 232, 60), TextStyle{42, Rgb(0x6BCF36), 2.5f, 0.03f});
    return line;
}

Element AddArrow(Element header, std::string name, const Anchors& at, std::string_view sprite) {
    return Kit::Pressable(Kit::Icon(header, at, sprite).Named(std::move(name)));
}

} // namespace

UnitStatPanel& BuildUnitPanel(Element dock) {
    const NameCard card = AddNameCard(dock, "UnitPanel", 480, "header_plant");
    auto& panel = card.Root.Add<UnitStatPanel>();
    FitOutPanel(panel, card.Close, &UI3D_All::ReleaseLookAroundUnit);

    auto& board = card.Root.Add<UnitStatBoard>();
    panel.Board = board;
    board.Card = card.Root;
    // The header and a margin, 140 + 24 = 164: the height of the card with no lines under it.
    board.BareHeight = BODY_TOP + 24;
    board.TopBG = card.Header;
    board.Name = card.Name;
    board.PrevButton = AddArrow(card.Header, "Previous", At::Left(0, 2, 88, 88), "arrow_left_plant")
                           .OnClick(panel, &UnitStatPanel::OnClickPrevUnit);
    board.NextButton = AddArrow(card.Header, "Next", At::Right(0, 2, 88, 88), "arrow_right_plant")
                           .OnClick(panel, &UnitStatPanel::OClickNextUnit);

    // Without a size of its own, the group is just an anchor below the header. Its children are
    // given a size and no place, and share the Table.
    const Element lines = Kit::Group(card.Root, "Lines", At::Top(0, BODY_TOP, 0, 0));
    board.Lines = lines.Add<Table>();
    board.Description = Kit::Text(lines, At::Size(LINE_WIDTH - 32, DESCRIPTION_HEIGHT), Style::BODY);
    board.StatInfo = AddFigureLine(lines, "Stat", board.StatType, board.StatValue);
    board.AbilityInfo = AddFigureLine(lines, "Ability", board.AbilityType, board.AbilityValue);

    const Element command = Kit::Group(lines, "Command", At::Size(LINE_WIDTH, 128));
    board.CommandInfo = command;
    board.Level = Kit::Text(command, At::Left(24, 0, 224, 56), Style::TITLE.Sized(42));
    board.CommandButton = AddLevelUpButton(command, At::Right(0, -4, 248, 120));
    // The component sits on the root of the button, so an Element made from it is the node that
    // takes the click.
    Element(*board.CommandButton).OnClick(panel, &UnitStatPanel::OnClickButton);
    return panel;
}

TreasureStatPanel& BuildTreasurePanel(Element dock) {
    // 176 units remain under the description. The button takes 36 + 132 = 168 of them from the
    // bottom, which keeps 8 between the two.
    const NameCard card = AddNameCard(dock, "TreasurePanel", BODY_TOP + DESCRIPTION_HEIGHT + 176, "header_treasure");
    auto& panel = card.Root.Add<TreasureStatPanel>();
    FitOutPanel(panel, card.Close, &UI3D_All::ReleaseTreasureUnit);

    auto& board = card.Root.Add<TreasureStatBoard>();
    panel.Board = board;
    board.TopBG = card.Header;
    board.Name = card.Name;
    board.Description = Kit::Text(card.Root, At::TopBand(BODY_TOP, DESCRIPTION_HEIGHT, 40, 40), Style::BODY);

    // Uncovered when the button goes.
    Kit::Text(card.Root, At::Bottom(0, 80, 256, 56), Style::VALUE.Sized(40)).Key("treasure_taken");
    // Added after the label so that it lies over it, and large enough to hide it: the label spans
    // 80 to 136 from the bottom, the button 36 to 168.
    const Element take = Kit::Pressable(Kit::Image(card.Root, At::Bottom(0, 36, 312, 132), "btn_red").Named("Take"));
    take.OnClick(panel, &TreasureStatPanel::OnClickButton);
    Kit::Text(take, At::TopBand(16, 38, 32, 32), Style::BUTTON.Sized(32)).Key("treasure_take");
    const auto reward = Kit::IconValue(take, At::TopBand(54, 56, 52, 44), {}, Style::BUTTON.Sized(38));
    auto& button = take.Add<UI_TSPanel_Button>();
    button.ButtonBG = take;
    button.TSButton = take;
    button.ResTypeImage = reward.Icon;
    button.ResValue = reward.Value.Align(0.5f);
    board.TSButton = button;
    return panel;
}
