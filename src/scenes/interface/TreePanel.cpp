/*
 * Builds the side panel for the tree: a growth strip on top, a footer of yields at the bottom and
 * a list of skills between them. BuildTreePanel adds SkyvineBoard, lets AddGrowth and AddFooter
 * fill its fields, and gives SkyvinePanel the board and the button's clicks. BOARD_HEIGHT and
 * FOOTER_HEIGHT set both the strips and the margins of the list, so the three stay clear of each
 * other.
 */
#include "data/common/IGConstValue.h"
#include "engine/core/Format.h"
#include "scenes/interface/DetailLayer.h"
#include "ui/lists/shop/UI_IC_Button.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/panels/SkyvineBoard.h"
#include "ui/main/panels/SkyvinePanel.h"
#include "ui/main/panels/SkyvineSkillView.h"

namespace {

constexpr float BOARD_HEIGHT = 184;
constexpr float FOOTER_HEIGHT = 56;
/// The column between the board's picture and its button.
constexpr float TEXT_LEFT = 168;
constexpr float TEXT_WIDTH = 384;

/// A yield, which ends in a slash, with an icon behind it.
Element AddRate(Element parent, const Anchors& at, const TextStyle& style, std::string_view icon) {
    const Element label = Kit::Text(parent, at, style);
    // Places the icon outside the label, 6 units past its right edge: at size 28 it is 36 wide and
    // runs from 6 to 42.
    Kit::Icon(label, At::Right(-style.Size - 14, 0, style.Size + 8, style.Size + 8), icon);
    return label;
}

void AddGrowth(Element root, SkyvineBoard& board) {
    const Element row = Kit::Image(root, At::TopBand(0, BOARD_HEIGHT), "row_green");
    Kit::Icon(Kit::Image(row, At::Left(16, 2, 136, 144), "shape_round").Tint(Theme::SKY), At::Fill(10), "icon_tree");
    board.Level = Kit::Text(row, At::TopLeft(TEXT_LEFT, 18, TEXT_WIDTH, 52), Style::TITLE.Sized(44));
    board.TapValue = AddRate(row, At::TopLeft(TEXT_LEFT, 74, 0, 36), Style::BODY.Sized(28), "icon_production");
    // The label ends at 168 + 384 - 194 + 152 = 510 and its icon runs from 516 to 552, the right
    // edge of the text column. Align(1) keeps the yield next to the icon.
    board.NextLevelAcqResource =
        AddRate(row, At::TopLeft(TEXT_LEFT + TEXT_WIDTH - 194, 74, 152, 36), Style::VALUE.Sized(28), "icon_production")
            .Align(1);

    const auto gauge = Kit::Bar(row, At::TopLeft(TEXT_LEFT, 122, TEXT_WIDTH - 24, 36), Theme::YELLOW);
    board.BonusGauge = gauge.Fill;
    board.BonusValue = gauge.Value;
    // The gauge ends at 528, and the prize overhangs it by 24 to reach 552, the same edge.
    const Element prize = Kit::Image(gauge.Root, At::Right(-24, -2, 72, 52), "btn_orange");
    Kit::Text(prize, At::Fill(4, 2, 4, 10), Style::BUTTON.Sized(28))
        .Text(Format("x{0}", IGConstValue::AcqResScale_OnLevelUpCap));

    board.ReqResButton = AddLevelUpButton(row, At::Right(16, 0, 248, 136));
    board.ButtonBG = board.ReqResButton->ButtonBG;
}

void AddFooter(Element root, SkyvineBoard& board) {
    const Element footer = Kit::Image(root, At::BottomBand(0, FOOTER_HEIGHT), "shape_pill").Tint(Rgb(0xF3E7CE));
    // Adds to YieldIcons in call order, so the tap's icon comes first and the tick's second.
    const auto addYield = [&](float left, std::string_view icon) {
        board.YieldIcons.push_back(Kit::Icon(footer, At::Left(left, 0, 44, 44), "icon_red"));
        return AddRate(footer, At::Left(left + 56, 0, 0, 40), Style::HEADING.Sized(32), icon);
    };
    board.BottomTapValue = addYield(112, "icon_production");
    board.BottomTickValue = addYield(480, "icon_second");
}

} // namespace

SkyvinePanel& BuildTreePanel(Element dock) {
    const auto window = Kit::SidePanel(dock, "TreePanel", SIDE_PANEL_WIDTH);
    auto& panel = window.Root.Add<SkyvinePanel>();
    FitOutPanel(panel, window.Close, &UI3D_All::SetCancelCommand);
    panel.CancelButton = window.Close;

    const Element root = Kit::Group(window.Body, "Board");
    auto& board = root.Add<SkyvineBoard>();
    panel.Board = board;
    board.Name = window.Title;
    AddGrowth(root, board);
    AddFooter(root, board);
    // Needs AddGrowth to have run, since that sets ReqResButton, which is dereferenced here.
    Element(*board.ReqResButton).OnClick(panel, &SkyvinePanel::OnClickButton);

    const auto list = Kit::ScrollList(window.Body, "Skills", At::Fill(0, BOARD_HEIGHT + 4, 0, FOOTER_HEIGHT + 8));
    list.Root.Add<SkyvineSkillView>().skillTable = list.Content;
    return panel;
}
