/*
 * Builds the modal with the attendance calendar on the left, and today's reward and the claim
 * button in a column on the right. BuildAttendanceModal makes the frame and stores handles to the
 * pieces in two components, the menu and the group of texts. The calendar gets no cells here:
 * BuildCell is registered under a template name and lays out one cell on the node it is given.
 */
#include "engine/scene/Scenes.h"
#include "scenes/interface/ScreenLayer.h"
#include "scenes/kit/Kit.h"
#include "ui/lists/rows/UICellAttendance.h"
#include "ui/lists/rows/UIFixedCellOutline.h"
#include "ui/main/menu/AttendanceLocalizationGroup.h"
#include "ui/main/menu/MainMenuUI.h"

namespace {

constexpr Vec2 CELL(128, 144);
constexpr float GAP = 8;
/// The room that the subtitle takes, and the width of the column beside the calendar.
constexpr float TOP = 64;
constexpr float TODAY_WIDTH = 292;

void BuildCell(Node& node) {
    const Element root = Kit::AsRow(node, CELL, "day_white");
    auto& cell = root.Add<UICellAttendance>();
    cell.BG = root;
    cell.rewardIcon = Kit::Icon(root, At::Center(6, 8, 68, 68));
    cell.day = Kit::Text(root, At::TopLeft(12, 8, 44, 32), Style::VALUE.Sized(28).In(Theme::SOFT_INK));
    cell.checkImage = Kit::Icon(root, At::TopLeft(2, 2, 48, 48), "icon_friends_v").Named("Check");
    cell.rewardLabel = Kit::Text(root, At::BottomBand(12, 36, 8, 8), Style::VALUE.Sized(28));
}

UIFixedCellOutline& AddCalendar(Element body) {
    const Element grid = Kit::Group(body, "Calendar", At::TopLeft(0, TOP, CELL.x, CELL.y));
    auto& calendar = grid.Add<UIFixedCellOutline>();
    calendar.anchorUIGrid = grid;
    calendar.xOffsetLength = CELL.x + GAP;
    // Columns step right by 136 and rows by -152, a cell plus the gap; the minus sign makes later
    // rows go downwards.
    calendar.yOffsetLength = -CELL.y - GAP;
    return calendar;
}

void AddToday(Element body, AttendanceLocalizationGroup& texts) {
    // As tall as three rows of the calendar with the two gaps between them: 3 * 144 + 2 * 8 = 448.
    const Element well = Kit::Well(body, At::TopRight(0, TOP, TODAY_WIDTH, 3 * CELL.y + 2 * GAP)).Named("Today");
    Kit::Text(well, At::TopBand(24, 48, 16, 16), Style::HEADING).Key("at_today");
    const Element halo = Kit::Image(well, At::Top(0, 88, 224, 224), "shape_disc").Tint(Rgb(0xFBE2A0));
    Kit::Image(halo, At::Fill(10), "shape_disc").Tint(Theme::CREAM);
    texts.todayRewardIcon = Kit::Breathe(Kit::Icon(halo, At::Fill(40)));
    texts.todayRewardLabel = Kit::Text(well, At::TopBand(320, 72, 16, 16), Style::TITLE.Sized(64));
    texts.hoursCaption = Kit::Text(well, At::TopBand(392, 36, 12, 12), Style::NOTE).Key("at_hours").Hidden();
    // Hung from the body and not from the well, as it is sized to frame a calendar cell: 136 by
    // 152 leaves 4 units around it on each side.
    texts.todayFrame = Kit::Image(body, At::Size(CELL.x + GAP, CELL.y + GAP), "frame_select").Hidden();
}

} // namespace

void BuildAttendanceModal(Element modals, MainMenuUI& menu) {
    const auto modal = Kit::Modal(modals, "Attendance", {1340, 792});
    modal.Close.OnClick(menu, &MainMenuUI::OnClickClose);
    menu.attendancePanel = modal.Root.Hidden();
    auto& texts = modal.Root.Add<AttendanceLocalizationGroup>();
    menu.attendanceLocalizationGroup = texts;

    texts.attendanceTitle = modal.Title;
    texts.attendanceSubTitle = Kit::Text(modal.Body, At::TopBand(0, 48), Style::BODY);
    texts.calendar = menu.attendanceOutline = AddCalendar(modal.Body);
    AddToday(modal.Body, texts);
    const Element claim = Kit::Pill(modal.Body, "ClaimAttendance", At::BottomRight(0, 8, TODAY_WIDTH, 120));
    // OnClick gives the element back and the handle takes the label from it, so the font size can
    // be set through the handle only after this line.
    texts.attendanceGetButtonTitle = claim.OnClick(menu, &MainMenuUI::OnClickGetAttendanceReward);
    texts.attendanceGetButtonTitle->SetFontSize(44);
}

void RegisterAttendanceTemplates() {
    Templates::Register("PreFab/UI/AttendanceOutline", BuildCell);
}
