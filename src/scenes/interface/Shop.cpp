/*
 * Builds the shop: a side panel with three pages, and the templates for the rows that fill them.
 * BuildShop makes the pages empty and closed; the row builders run later, when a node is made from
 * a registered template. Each item row adds its component, then layers its parts from back to
 * front, because a later sibling covers an earlier one. That order matters: the lock hides what
 * was added before it, while the picture, name and count added after it stay visible. The shared
 * helpers fill the fields of UI_ItemContainer, and the row builders fill those of the specific
 * item.
 */
#include "scenes/interface/Shop.h"

#include "engine/scene/Scenes.h"
#include "flow/input/GoBackListener.h"
#include "flow/input/UI_PressHoldEvent.h"
#include "scenes/kit/Kit.h"
#include "ui/lists/shop/ShopPanel.h"
#include "ui/lists/shop/UI_Contents.h"
#include "ui/lists/shop/UI_IC_Button.h"
#include "ui/lists/shop/UI_IC_CollectableObject.h"
#include "ui/lists/shop/UI_IC_Flower.h"
#include "ui/lists/shop/UI_IC_ShopItem.h"
#include "ui/lists/shop/UI_TechReq.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/controls/UI_FadeInOut.h"

namespace {

constexpr float PANEL_WIDTH = 880;
constexpr float PANEL_MARGIN = 32;
// Rows are 880 - 88 = 792 wide.
const Vec2 ROW_SIZE(PANEL_WIDTH - 88, 168);
constexpr float ROW_GAP = 8;
/// The column between a row's picture and its button.
constexpr float TEXT_LEFT = 168;
// The text column runs from 168 to 536. The button starts at 792 - 16 - 224 = 552, which leaves 16
// between them.
constexpr float TEXT_WIDTH = 368;
constexpr float COUNT_WIDTH = 104;
const Anchors PICTURE_PLACE = At::Left(16, 2, 136, 136);
const Anchors BUTTON_PLACE = At::Right(16, 0, 224, 120);
// Plant and friend rows join different groups, so a selection in one list is kept apart from the
// other.
constexpr int PLANT_TOGGLES = 21;
constexpr int FRIEND_TOGGLES = 22;

void AddButton(Element row, UI_ItemContainer& item) {
    const auto button = Kit::CostButton(row, "Buy", BUTTON_PLACE);
    button.Root.OnClick(item, &UI_ItemContainer::OnClickButton);
    // The caption and the price move under one group, so that ReqPrefab can show or hide both in a
    // single step, for example in favour of the video face.
    const Element cost = Kit::Group(button.Root, "Price");
    button.Caption->SetParent(&cost.Owner());
    button.Price.Root->SetParent(&cost.Owner());

    auto& face = button.Root.Add<UI_IC_Button>();
    face.ButtonBG = button.Background;
    face.ButtonBGUnlock = button.NewBackground;
    face.Description = button.Caption;
    face.ReqPrefab = cost;
    face.ReqResTypeImage = button.Price.Icon;
    face.ReqResTypeImage_Fill = button.Price.Fill;
    face.ReqResNumber = button.Price.Value;
    face.Notice = Kit::Notice(button.Root);
    face.Notice->Get<Widget>()->SetAnchors(At::TopRight(-10, -18, 44, 44));
    // Set last, and needed by what follows: RepeatWhileHeld and AddVideoFace both start from
    // RightSideButton, so AddButton has to run before them.
    item.RightSideButton = face;
}

void RepeatWhileHeld(Element piece) {
    // The piece must already have a Button.
    Button& button = piece.Get<Button>();
    const Handle<UI_PressHoldEvent> hold = piece.Add<UI_PressHoldEvent>();
    button.OnPress.Add([hold] { hold->OnButtonPress(); });
    button.OnRelease.Add([hold] { hold->OnButtonRelease(); });
    // Each pulse of the hold clicks the button again, so a held press takes the same path as a tap
    // and reaches OnClickButton.
    hold->onPressHold.Add([handle = Handle(&button)] { handle->Click(); });
}

/// Only what a video pays for is shown as a reward.
void AddVideoFace(UI_IC_Button& face) {
    // Starts hidden, so the price group is what shows until the item swaps the two.
    const Element reward = Kit::Group(face, "Video").Hidden();
    Kit::Icon(reward, At::TopRight(-10, -22, 52, 52), "icon_video");
    face.GetPrefab = reward;
    face.GetResTypeImage = Kit::Icon(reward, At::Left(18, 3, 56, 56));
    face.GetResDescription = Kit::Text(reward, At::Fill(78, 14, 16, 22), Style::BUTTON.Sized(32));
}

/// Takes the button's place when there is nothing left to buy.
Element AddSeal(Element row, std::string captionKey) {
    // The row builders add the seal before the button, so it lies beneath and is seen once the
    // button is hidden.
    const Element seal = Kit::Group(row, "Seal", BUTTON_PLACE).Hidden();
    Kit::Icon(seal, At::Top(0, 4, 68, 68), "icon_friends_v");
    Kit::Text(seal, At::BottomBand(6, 40), Style::VALUE).Key(std::move(captionKey));
    return seal;
}

Element AddName(Element row, float width) {
    return Kit::Text(row, At::TopLeft(TEXT_LEFT, 16, width, 46), Style::HEADING.Sized(36));
}

Handle<UI_TechReq> AddRequirement(Element cover, float top) {
    const auto line = Kit::IconValue(cover, At::TopLeft(TEXT_LEFT, top, TEXT_WIDTH, 36), {},
                                     TextStyle{30, Theme::SOFT_INK, 2.5f, 0.022f});
    auto& requirement = line.Root.Add<UI_TechReq>();
    requirement.Sprite = line.Icon;
    requirement.Label = line.Value;
    return requirement;
}

/// Covers all that the row has so far. Gives its lines of requirements.
std::vector<Handle<UI_TechReq>> AddLock(Element row, UI_ItemContainer& item) {
    // Parts added to the row after this call lie over the cover. The builders rely on that to keep
    // the count, picture and name of a locked unit in view.
    const Element cover = Kit::Image(row, At::Fill(), "row_gray").Named("Lock").Hidden();
    // Stands exactly over the buy button and blocks touches, so a locked row can't be bought from.
    const Element plate = Kit::Image(cover, BUTTON_PLACE, "btn_gray").Blocking();
    const auto level = Kit::IconValue(plate, At::TopBand(50, 48, 36, 36), "icon_lock", Style::BUTTON.Sized(34));
    item.FGShade_Lock = cover;
    item.FGShade_Lock_ButtonLabel = Kit::Text(plate, At::TopBand(15, 34, 24, 24), Style::BUTTON.Sized(28));
    item.FGShade_Lock_ButtonValue = level.Value.Align(0.5f);
    // The first line covers 68 to 104 and the second 110 to 146, both inside the row's height of
    // 168.
    return {AddRequirement(cover, 68), AddRequirement(cover, 110)};
}

/// What shows in every state: the unit, its name and the frame of the selection.
void AddUnitParts(Element row, UI_ItemContainer& item, int toggleGroup) {
    const Element stage = Kit::Portrait(row, PICTURE_PLACE);
    stage.Get<ModelView>().Yaw = 35; // The previews are turned round.
    // The stage lies inside the picture's frame. The frame stays as CurrentImage, with a tint
    // behind the model, while the stage itself starts hidden.
    item.CurrentImage = Element(*stage->Parent()).Tint(Rgb(0xD3EBF4));
    item.PreviewStage = item.SwitchPrefab = stage.Hidden();
    // The name gives up 104 of the column to the count, which leaves it 264.
    item.CurrentName = AddName(row, TEXT_WIDTH - COUNT_WIDTH);
    item.SelectShade = Kit::Image(row, At::Fill(), "frame_select").Hidden();

    auto& toggle = row.Add<Toggle>();
    toggle.Group = toggleGroup;
    toggle.SquashDepth = 3;
    // The new state is dropped, so OnToggle isn't told which way the toggle went.
    row.OnChange([handle = Handle(&item)](bool) { handle->OnToggle(); });
}

/// A level or a head count, at the end of the name's line.
Element AddCount(Element row) {
    // Starts at 168 + 368 - 104 = 432, just where the shortened name ends.
    const Anchors at = At::TopLeft(TEXT_LEFT + TEXT_WIDTH - COUNT_WIDTH, 22, COUNT_WIDTH, 36);
    return Kit::Text(row, at, Style::VALUE.Sized(30).In(Theme::SOFT_INK)).Align(1).Hidden();
}

/// A yield, which ends in a slash, with the icon of a second behind it.
Element AddYield(Element row, const Anchors& at, const TextStyle& style) {
    const Element label = Kit::Text(row, at, style);
    // The icon is a child of the label and ends 32 beyond its right edge, so it follows the label
    // when that is moved or hidden.
    Kit::Icon(label, At::Right(-32, 0, 30, 30), "icon_second");
    return label;
}

void BuildPlantRow(Node& node) {
    const Element row = Kit::AsRow(node, ROW_SIZE);
    auto& item = row.Add<UI_IC_Flower>();
    item.Description = AddYield(row, At::TopLeft(TEXT_LEFT, 66, 0, 36), Style::BODY.Sized(28));
    // The yield of the next level hangs 44 above the gauge, at 110 - 44 = 66, which puts it on the
    // line of the current yield. Its inset of 32 lets the seconds icon end flush with the gauge.
    const auto gauge = Kit::Bar(row, At::TopLeft(TEXT_LEFT, 110, TEXT_WIDTH, 34));
    item.LevelUpProgressBar = gauge.Root;
    // Above the gauge, and gone with it from a plant that has no next level.
    item.NextLevelAcqResource = AddYield(gauge.Root, At::TopRight(32, -44, 150, 36), Style::VALUE.Sized(28));
    item.StepLevel = gauge.Value.Hidden();
    item.LevelUpLockImage = AddSeal(row, "ic_full_grown");
    AddButton(row, item);
    // Plants are the one kind of row whose button repeats while held.
    RepeatWhileHeld(item.RightSideButton->Owner());
    item.ReqTech = AddLock(row, item);
    item.Level = AddCount(row);
    AddUnitParts(row, item, PLANT_TOGGLES);
}

void BuildFriendRow(Node& node) {
    const Element row = Kit::AsRow(node, ROW_SIZE);
    auto& item = row.Add<UI_IC_CollectableObject>();
    item.Ability = Kit::Text(row, At::TopLeft(TEXT_LEFT, 66, TEXT_WIDTH, 80), Style::NOTE).Align(0, 1);
    item.MaxUnitLockImage = AddSeal(row, "ic_all_friends");
    AddButton(row, item);
    // As with plants, the lock comes after the button and before the count and unit parts.
    item.ReqTech = AddLock(row, item);
    item.Population = AddCount(row);
    AddUnitParts(row, item, FRIEND_TOGGLES);
}

void BuildItemRow(Node& node) {
    const Element row = Kit::AsRow(node, ROW_SIZE);
    auto& item = row.Add<UI_IC_ShopItem>();
    // Items have a flat icon in place of a model, and neither lock, count nor selection, so the
    // name gets the full width of the column.
    item.CurrentImage = Kit::Icon(Kit::Image(row, PICTURE_PLACE, "shape_round").Tint(Rgb(0xFDF1D6)), At::Fill(10));
    item.CurrentName = AddName(row, TEXT_WIDTH);
    item.Description = Kit::Text(row, At::TopLeft(TEXT_LEFT, 66, TEXT_WIDTH, 80), Style::NOTE).Align(0, 1);
    item.BuyLockImage = AddSeal(row, "ic_owned");
    AddButton(row, item);
    AddVideoFace(*item.RightSideButton);
}

void BuildSubTitle(Node& node) {
    // A heading is 60 high against 168 for an item row, which is why the page that mixes them
    // can't use a fixed step.
    const Element row = Kit::AsGroup(node, {ROW_SIZE.x, 60});
    Kit::Icon(row, At::Left(8, -2, 56, 42), "deco_sprig");
    Kit::Text(row, At::Fill(72, 12, 16, 4), Style::VALUE.Sized(34)).Align(0);
}

/// A step of 0 takes rows of any height.
UI_Contents& BuildPage(Element shop, std::string name, std::string titleKey, float step) {
    const auto window = Kit::SidePanel(shop, std::move(name), PANEL_WIDTH);
    const auto list = Kit::ScrollList(window.Body, "List", At::Fill(), step);
    // Hidden and fully transparent at first, so that a fade in starts from nothing.
    window.Root.Hidden().Alpha(0).Add<UI_FadeInOut>();

    auto& page = window.Root.Add<UI_Contents>();
    page.Contents_UIView = list.Root;
    page.Anchor_UIGrid = list.Content;
    page.TitleLocalKey = std::move(titleKey);
    page.Title = window.Title;
    page.ExistButton = window.Close;
    return page;
}

} // namespace

ShopPanel& BuildShop(Element layer) {
    // From 880 + 2 * 32 = 944 left of the right edge up to that edge, over the full height.
    const Anchors rightSide{{1, -PANEL_WIDTH - 2 * PANEL_MARGIN}, {1, 0}, {0, 0}, {1, 0}};
    const Element root = Kit::Swing(Kit::Group(layer, "Shop", rightSide)).Hidden();
    // The back key sends a cancel command and leaves the closing to UI3D_All, rather than hiding
    // the panel here.
    root.Add<GoBackListener>().OnGoBack = [] { UI3D_All::Instance->SetCancelCommand(); };

    auto& shop = root.Add<ShopPanel>();
    // Code that picks a page by index depends on this order: plants, friends, items. The two unit
    // pages use a step of 168 + 8 = 176.
    shop.Contents = {BuildPage(root, "PlantsPage", "shop_title_plants", ROW_SIZE.y + ROW_GAP),
                     BuildPage(root, "FriendsPage", "shop_title_friends", ROW_SIZE.y + ROW_GAP),
                     BuildPage(root, "ItemsPage", "shop_title_items", 0)};
    return shop;
}

void RegisterShopTemplates() {
    Templates::Register("PreFab/UI/PlantsOutline", BuildPlantRow);
    Templates::Register("PreFab/UI/FriendsOutline", BuildFriendRow);
    Templates::Register("PreFab/UI/ShopOutline", BuildItemRow);
    Templates::Register("PreFab/UI/UITableSubTitle", BuildSubTitle);
}
