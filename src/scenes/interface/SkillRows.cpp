/*
 * Builds the rows of the skill lists: one that uses a skill, one that improves it and one that
 * recharges skills. RegisterSkillTemplates ties each builder to a template path, and the builder
 * then runs on a node made from it. AddRowParts lays out what all three share, and AddSkillParts
 * adds the badge, cost button and lock of the two skill rows. Several parts are stacked in the
 * same place on the button, so the item components have to choose which of them shows.
 */
#include "engine/scene/Scenes.h"
#include "scenes/interface/DetailLayer.h"
#include "ui/main/panels/UI_SkillCooltimeReset.h"
#include "ui/main/panels/UI_SkillLevelUpGridItem.h"

namespace {

const Vec2 ROW_SIZE(SIDE_ROW_WIDTH, 152);
/// The column between a row's picture and its button.
constexpr float TEXT_LEFT = 152;
constexpr float TEXT_WIDTH = 388;
const Anchors BUTTON_PLACE = At::Right(16, 0, 224, 120);
/// On the button, where the cost otherwise stands.
const Anchors FIGURE_PLACE = At::TopBand(50, 48, 32, 28);

struct RowParts {
    Element Tile, Icon, Name, Description;
};

RowParts AddRowParts(Element row) {
    const Element tile = Kit::Image(row, At::Left(16, 2, 120, 120), "shape_round").Tint(Rgb(0xFDF1D6));
    // The icon is a child of the tile, so both move together. No sprite is set here; that is up to
    // the caller or the item.
    return {tile, Kit::Icon(tile, At::Fill(10)),
            Kit::Text(row, At::TopLeft(TEXT_LEFT, 14, TEXT_WIDTH, 44), Style::HEADING.Sized(34)),
            Kit::Text(row, At::TopLeft(TEXT_LEFT, 60, TEXT_WIDTH, 76), Style::NOTE).Align(0, 1)};
}

/// What the row that uses a skill shares with the one that improves it.
struct SkillParts {
    Element Tile, Button;
};

// Takes the base class, so the item of the improving row, which derives from it, is wired by the
// same code.
SkillParts AddSkillParts(Element row, UI_SkillGridItem& item, std::string buttonName, std::string_view cost) {
    const RowParts parts = AddRowParts(row);
    item.SkillIcon = parts.Icon;
    item.Name = parts.Name;
    item.Description = parts.Description;
    const Element badge = Kit::Image(parts.Tile, At::Bottom(0, -10, 104, 36), "shape_pill").Tint(Theme::LEAF);
    item.SubIconObject = badge;
    item.SubIconLabel = Kit::Text(badge, At::Fill(8, 0, 8, 0), Style::VALUE.Sized(28).In(Theme::WHITE));

    const auto button = Kit::CostButton(row, std::move(buttonName), BUTTON_PLACE, "btn_gray", cost);
    button.Root.OnClick(item, &UI_SkillGridItem::OnClickButton);
    item.ButtonTween = button.Root;
    item.ButtonBG = button.Background;
    item.State = button.Caption;
    item.ReqResSwitch = button.Price.Root;
    item.ReqResIcon = button.Price.Fill;
    item.ReqResValue = button.Price.Value;

    // The lock's caption and figure, at 15 to 49 and 50 to 98, lie where the state and the cost
    // stand. Grouping them lets one switch of LockIcon exchange the whole face.
    const Element lock = Kit::Group(button.Root, "Lock");
    item.LockIcon = lock;
    item.LockState = Kit::Text(lock, At::TopBand(15, 34, 24, 24), Style::BUTTON.Sized(28));
    item.LockDescription = Kit::IconValue(lock, FIGURE_PLACE, "icon_lock", Style::BUTTON.Sized(34)).Value.Align(0.5f);
    return {parts.Tile, button.Root};
}

void BuildUseRow(Node& node) {
    const Element row = Kit::AsRow(node, ROW_SIZE);
    auto& item = row.Add<UI_SkillGridItem>();
    // Added before the other parts so that the green shade lies behind the text and the button.
    item.CoolTimeShade = Kit::Image(row, At::Fill(), "row_green").Named("CoolTime");
    const SkillParts parts = AddSkillParts(row, item, "Use", "cost_green");
    // Stands in the same place as the lock's figure and the cost; just one of the three is
    // readable at a time.
    const auto clock = Kit::IconValue(parts.Button, FIGURE_PLACE, "icon_clock", Style::BUTTON.Sized(34));
    item.ClockIcon = clock.Root;
    item.CoolTimeValue = clock.Value.Align(0.5f);
}

void BuildLevelUpRow(Node& node) {
    const Element row = Kit::AsRow(node, ROW_SIZE);
    auto& item = row.Add<UI_SkillLevelUpGridItem>();
    const SkillParts parts = AddSkillParts(row, item, "Improve", "cost_gem");
    item.ButtonObject = parts.Button;
    item.LevelUpObject = Kit::Icon(parts.Tile, At::TopRight(-2, -10, 48, 48), "icon_levelup");

    // Has the place of the button, which is kept as ButtonObject so that the item can show one
    // instead of the other once the skill is at its highest level.
    const Element seal = Kit::Group(row, "Seal", BUTTON_PLACE);
    Kit::Icon(seal, At::Top(0, 4, 68, 68), "icon_trophy");
    Kit::Text(seal, At::BottomBand(6, 40), Style::VALUE).Key("skill_mastered");
    item.MaxLevelObject = seal;
}

void BuildRechargeRow(Node& node) {
    const Element row = Kit::AsRow(node, ROW_SIZE);
    auto& item = row.Add<UI_SkillCooltimeReset>();
    const RowParts parts = AddRowParts(row);
    item.Icon = parts.Icon;
    // This row has a fixed picture, so it is set once here.
    item.Icon->SetSpriteName("icon_recharge");
    item.Title = parts.Name;
    item.Description = parts.Description;

    const Element button = Kit::Pressable(Kit::Image(row, BUTTON_PLACE, "btn_gray").Named("Watch"));
    item.ButtonTween = button.OnClick(item, &UI_SkillCooltimeReset::OnClickButton);
    // The blue face covers the gray one, which shows again when the fill is hidden or cut back.
    // The label is added afterwards and stays above both.
    item.ButtonBGFill = Kit::Image(button, At::Fill(), "btn_blue");
    item.ButtonLabel =
        Kit::IconValue(button, At::Center(0, 5, 184, 56), "icon_video", Style::BUTTON.Sized(34)).Value.Align(0.5f);
}

} // namespace

void RegisterSkillTemplates() {
    Templates::Register("PreFab/UI/SkillGridItem", BuildUseRow);
    Templates::Register("PreFab/UI/SkillLevelUpGridItem", BuildLevelUpRow);
    Templates::Register("PreFab/UI/SkillCooltimeReset", BuildRechargeRow);
}
