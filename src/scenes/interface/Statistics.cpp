/*
 * Assembles the side panel of statistics: a scrolling list whose content holds two tables, one of
 * the Base type and one of the Special type. BuildStatPanel makes the window, hands its pieces to
 * StatPanel and StatBoard, and lets AddTable make each table with a title strip and an empty node
 * for rows. The rows come from BuildStatRow, which RegisterStatTemplates files under a path. The
 * heights at the top go both to the nodes built here and to the StatTable fields, so the two stay
 * in step.
 */
#include "engine/scene/Scenes.h"
#include "scenes/interface/DetailLayer.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/panels/StatPanel.h"
#include "ui/main/panels/StatTable.h"

namespace {

constexpr float PANEL_WIDTH = 720;
constexpr float ROW_WIDTH = PANEL_WIDTH - 88;
constexpr int TITLE_HEIGHT = 72;
constexpr int ROW_HEIGHT = 56;
constexpr int TABLE_GAP = 24;

void BuildStatRow(Node& node) {
    const Element row = Kit::AsGroup(node, {ROW_WIDTH, ROW_HEIGHT});
    auto& item = row.Add<UI_StatTableItem>();
    item.Dot = Kit::Icon(row, At::Left(26, 0, 32, 32));
    item.Description = Kit::Text(row, At::Left(80, 0, 368, 44), Style::BODY.Sized(30));
    item.Value = Kit::Text(row, At::Right(16, 0, 200, 44), Style::VALUE);
    // The line straddles the row's lower edge, from 1 below to 1 above, and starts at 80, level
    // with the description.
    Kit::Divider(row, At::BottomBand(-1, 2, 80, 16)).Alpha(0.6f);
}

/// Its node stands at its top centre. `color` names the resource whose picture marks its rows.
StatTable& AddTable(Element content, StatTable::eStatTableType type, std::string titleKey, std::string_view icon,
                    std::string color) {
    Node& node = content->AddChild("StatTable");
    auto& table = node.Add<StatTable>();
    table.Type = type;
    table.TableOffset = TABLE_GAP;
    table.StatTitleYSize = TITLE_HEIGHT;
    table.StatItemYSize = ROW_HEIGHT;
    table.StatItemDotSpriteName = "icon_";
    table.StatTypeColorName = color;

    const Element title = Kit::AsRow(node.AddChild("Title"), {ROW_WIDTH, TITLE_HEIGHT - 4}, "row_" + color);
    // The strip is 68 high and centred on y = 2 - 36 = -34, so it runs from 0 to -68 and leaves 4
    // units above the rows, which begin at -72.
    title->SetLocalPosition({0, 2 - TITLE_HEIGHT / 2, 0});
    Kit::Icon(title, At::Left(16, 2, 52, 52), icon);
    Kit::Text(title, At::Fill(80, 8, 24, 12), Style::HEADING.Sized(34)).Align(0).Key(std::move(titleKey));

    Node& rows = node.AddChild("Rows");
    rows.SetLocalPosition({0, -TITLE_HEIGHT, 0});
    table.Table = rows.Add<Table>();
    table.Table->Spacing = Vec2(0);
    return table;
}

} // namespace

StatPanel& BuildStatPanel(Element dock) {
    const auto window = Kit::SidePanel(dock, "StatPanel", PANEL_WIDTH);
    window.Title.Key("stat_title");
    auto& panel = window.Root.Add<StatPanel>();
    FitOutPanel(panel, window.Close, &UI3D_All::SetCancelCommand);

    const auto list = Kit::ScrollList(window.Body, "List", At::Fill());
    // With no step passed, ScrollList puts a Table on the content; Get would throw if there were
    // none.
    list.Content.Get<Table>().Destroy(); // The board places the tables itself.
    auto& board = list.Content.Add<StatBoard>();
    board.BaseStat = AddTable(list.Content, StatTable::eStatTableType::Base, "stat_base", "icon_tree", "red");
    board.SpecialStat =
        AddTable(list.Content, StatTable::eStatTableType::Special, "stat_special", "icon_friends", "green");
    panel.Board = board;
    return panel;
}

void RegisterStatTemplates() {
    Templates::Register("PreFab/UI/StatTableItem", BuildStatRow);
}
