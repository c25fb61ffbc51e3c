/*
 * Builds the trophy window, with tabs for achievements, missions and collections, and registers
 * the builders of their rows. BuildTrophyModal makes the frame and puts TrophyLocalizationGroup on
 * its root; AddTabs then pairs each tab with a page, and AddFinalReward fills the foot of the
 * missions page. MainMenuUI receives the lists and the closing clicks, the trophies behaviour the
 * texts, notices and tab clicks. The row builders place their parts by the number of buttons, so
 * each must pass the same count to AddRowBase and AddProgress.
 */
#include "engine/scene/Scenes.h"
#include "scenes/interface/ScreenLayer.h"
#include "scenes/kit/Kit.h"
#include "ui/lists/rows/UIItemAchievement.h"
#include "ui/lists/rows/UIItemCollection.h"
#include "ui/lists/rows/UIItemDailyMission.h"
#include "ui/lists/rows/UIScrollViewOutline.h"
#include "ui/main/menu/MainMenuUI.h"
#include "ui/main/menu/TrophyLocalizationGroup.h"

namespace {

using Trophies = TrophyLocalizationGroup;

constexpr Vec2 CARD(1340, 860);
constexpr Vec2 ROW(CARD.x - 120, 124);
constexpr float ROW_STEP = 130;
constexpr float TEXT_LEFT = 128;
constexpr float BUTTON_WIDTH = 184;
constexpr float TABS_HEIGHT = 88;
constexpr float FINAL_REWARD_HEIGHT = 168;

/// Counted from the right.
Anchors ButtonPlace(int index) {
    // Index 0 is 16 from the right edge and index 1 is 208, which leaves 8 between two buttons 184
    // wide.
    return At::Right(16 + index * (BUTTON_WIDTH + 8), 0, BUTTON_WIDTH, 96);
}

/// Where the texts of a row end that has this many buttons.
float TextRight(int buttons) {
    // One button gives 216 and two give 408, in both cases 16 units clear of the leftmost button.
    return 24 + buttons * (BUTTON_WIDTH + 8);
}

float BarWidth(int buttons) {
    return buttons > 1 ? 280 : 360;
}

// The rows

struct RewardButton {
    Element Root, Icon, Value, Seal;
};

/// Takes the place of a button that has nothing more to give.
Element AddSeal(Element row, const Anchors& at) {
    const Element seal = Kit::Pop(Kit::Group(row, "Seal", at), 1.3f).Hidden();
    Kit::Icon(seal, At::Top(0, -2, 64, 64), "icon_friends_v");
    Kit::Text(seal, At::BottomBand(0, 36), Style::VALUE.Sized(28)).Key("ac_done");
    return seal;
}

// The seal hangs from the row and not from the button, so it can show while the button is hidden.
RewardButton AddRewardButton(Element row) {
    const Element root = Kit::Pressable(Kit::Image(row, ButtonPlace(0), "btn_gem").Named("Claim"));
    const auto amount = Kit::IconValue(root, At::TopBand(14, 56, 20, 20), {}, Style::BUTTON);
    return {root, amount.Icon, amount.Value.Align(0.5f), AddSeal(row, ButtonPlace(0))};
}

// Puts the background on the row's own node and fills the fields that the item kinds share. The
// title stops 8 short of the progress bar: with one button its right margin is 216 + 360 + 8 =
// 584, with two 408 + 280 + 8 = 696. That room is kept even in a collection row, which has no bar.
// The description lies below the bar and runs on towards the buttons.
Element AddRowBase(Node& node, UIItemBase& item, int buttons) {
    const Element row = Kit::AsRow(node, ROW, "row_green");
    item.leftImage = Kit::Icon(row, At::Left(20, 2, 92, 92));
    item.titleName = Kit::Text(row, At::TopBand(16, 48, TEXT_LEFT, TextRight(buttons) + BarWidth(buttons) + 8),
                               Style::HEADING.Sized(36))
                         .Align(0);
    item.description = Kit::Text(row, At::TopBand(68, 36, TEXT_LEFT, TextRight(buttons)), Style::NOTE).Align(0);
    return row;
}

Kit::Gauge AddProgress(Element row, int buttons) {
    return Kit::Bar(row, At::TopRight(TextRight(buttons), 22, BarWidth(buttons), 38));
}

void BuildAchievementRow(Node& node) {
    auto& item = node.Add<UIItemAchievement>();
    const Element row = AddRowBase(node, item, 1);
    const auto progress = AddProgress(row, 1);
    const auto reward = AddRewardButton(row);
    item.BG = row;
    item.progressBar = progress.Root;
    item.progressLabel = progress.Value;
    item.rewardBtnWidget = reward.Root.OnClick(item, &UIItemAchievement::OnClickButton);
    item.rewardBtnBG = reward.Root;
    item.rewardIcon = reward.Icon;
    item.rewardInfo = reward.Value;
    item.AchievedObject = Kit::Breathe(Kit::Notice(reward.Root));
    item.CompleteObject = reward.Seal;
    // Works only after AddRowBase, which sets leftImage.
    item.playTween = Kit::Pop(*item.leftImage, 1.35f);
}

void AddCompleteNowButton(Element row, UIItemDailyMission& item) {
    const Element root = Kit::Pressable(Kit::Group(row, "CompleteNow", ButtonPlace(1)));
    item.completeBtnWidget = root.OnClick(item, &UIItemDailyMission::OnClickCompleteNowButton);
    item.completeBtnBG = Kit::Image(root, At::Fill(), "btn_purple");
    item.completeNowInfo = Kit::Text(root, At::TopBand(7, 34, 16, 16), Style::BUTTON.Sized(28));
    const auto cost = Kit::CostBadge(root, At::TopBand(40, 42, 40, 40), "cost_gem");
    item.completeResourceFill = cost.Fill;
    item.completeCost = cost.Value;
}

// Wires its buttons as a chain: Complete Now at place 1, then the claim button at place 0, then
// the seal. The first button's player animates the claim button, and that one's player the seal.
void BuildMissionRow(Node& node) {
    auto& item = node.Add<UIItemDailyMission>();
    const Element row = AddRowBase(node, item, 2);
    const auto progress = AddProgress(row, 2);
    const auto reward = AddRewardButton(row);
    AddCompleteNowButton(row, item);
    item.BG = row;
    item.progressBar = progress.Root;
    item.progressLabel = progress.Value;
    item.rewardBtnWidget = reward.Root.OnClick(item, &UIItemDailyMission::OnClickRewardButton);
    item.rewardBtnBG = reward.Root;
    item.rewardIcon = reward.Icon;
    item.rewardInfo = reward.Value;
    item.AchievedObject = Kit::Breathe(Kit::Notice(reward.Root));
    item.CompleteObject = reward.Seal;
    // A press hides its button, so each animates what comes next.
    item.completeBtnWidget->Owner().Get<TweenPlayer>()->Target = reward.Root;
    reward.Root.Get<TweenPlayer>().Target = reward.Seal;
}

void BuildCollectionRow(Node& node) {
    auto& item = node.Add<UIItemCollection>();
    const Element row = AddRowBase(node, item, 1);
    const auto reward = AddRewardButton(row);
    item.leftImage->SetSpriteName("icon_collection");
    item.BG = row;
    item.rewardBtnWidget = reward.Root.OnClick(item, &UIItemCollection::OnClickRightButton);
    item.rewardBtnSprite = reward.Root;
    item.rewardIcon = reward.Icon;
    item.rewardInfo = reward.Value;
    item.completeObject = reward.Seal;
    reward.Root.Get<TweenPlayer>().Target = reward.Seal;
}

// The modal

/// A list that shows while its tab is on, with `footer` units left free beneath it.
UIScrollViewOutline& AddPage(Element body, std::string name, Element tab, float footer = 0) {
    // The page reaches down past the list, which alone stops above the footer. What AddFinalReward
    // puts there is therefore hidden along with its page.
    const Element page = Kit::Group(body, std::move(name), At::Fill(0, TABS_HEIGHT + 16, 0, 16));
    // The handler below hears of later changes, so the page must first take on the state that the
    // toggle has now.
    page->SetActive(tab.Get<Toggle>().IsOn());
    tab.OnChange([node = Handle<Node>(page)](bool isOn) { node->SetActive(isOn); });
    auto& list = page.Add<UIScrollViewOutline>();
    list.Anchor_UIGrid = Kit::ScrollList(page, "List", At::Fill(0, 0, 0, footer), ROW_STEP).Content;
    return list;
}

void AddFinalReward(Element page, Trophies& trophies) {
    const Element banner = Kit::Image(page, At::BottomBand(0, FINAL_REWARD_HEIGHT - 16, 16, 24), "row_yellow");
    Kit::Icon(banner.Named("FinalReward"), At::Left(20, 2, 104, 104), "icon_mission");
    trophies.missionCompleteTitle = Kit::Text(banner, At::TopLeft(140, 24, 560, 52), Style::HEADING.Sized(40));
    trophies.missionCompleteDescription = Kit::Text(banner, At::TopLeft(140, 84, 560, 36), Style::NOTE);
    // 272 is the button's 20 + 228 and 24 more, so the texts on this side stay clear of the
    // button.
    trophies.missionProgress = Kit::Text(banner, At::TopRight(272, 24, 120, 52), Style::VALUE.Sized(44));
    trophies.DailyMissionResetTime = Kit::Text(banner, At::TopRight(272, 84, 260, 36), Style::NOTE);

    const Element button = Kit::Pressable(Kit::Group(banner, "ClaimFinalReward", At::Right(20, 0, 228, 116)));
    trophies.completeBtn = button.OnClick(trophies, &Trophies::OnClickMissionComplete);
    trophies.completeBtnBG = Kit::Image(button, At::Fill(), "btn_orange");
    trophies.rewardDescription = Kit::Text(button, At::TopBand(14, 36, 20, 20), Style::BUTTON.Sized(28));
    trophies.rewardSubDescription = Kit::Text(button, At::TopBand(48, 46, 20, 20), Style::BUTTON);
    // Shares its place with rewardSubDescription, and the two would overlap if both showed; this
    // one starts hidden.
    trophies.rewardBuffTime = Kit::Text(button, At::TopBand(48, 46, 20, 20), Style::BUTTON).Hidden();
    trophies.completeObject = AddSeal(banner, At::Right(20, 0, 228, 96));
}

// Order matters here: the toggles must exist before AddPage reads their state, and tabDailyMission
// must be set before it is dereferenced to find the page for AddFinalReward. The pages switch
// through OnChange; the click handlers added at the end go to the trophies behaviour and do not
// touch the pages here.
void AddTabs(Element body, MainMenuUI& menu, Trophies& trophies) {
    const auto tabs = Kit::Tabs(body, At::TopBand(0, TABS_HEIGHT, 8, 8),
                                {{"AchievementsTab", "ac_1"}, {"MissionsTab", "ac_2"}, {"CollectionsTab", "ac_3"}});
    menu.trophyStartingToggle = tabs[0];
    menu.tabAchievement = AddPage(body, "Achievements", tabs[0]);
    menu.tabDailyMission = AddPage(body, "Missions", tabs[1], FINAL_REWARD_HEIGHT);
    menu.tabCollection = AddPage(body, "Collections", tabs[2]);
    AddFinalReward(*menu.tabDailyMission, trophies);

    // Moves the notice from where Kit::Notice puts it to the tab's top right corner, 20 in from
    // the side and 12 above the edge.
    const auto addNotice = [](Element tab) {
        const Element notice = Kit::Notice(tab);
        notice.Get<Widget>().SetAnchors(At::TopRight(20, -12, 52, 52));
        return notice;
    };
    trophies.achievementNotice = addNotice(tabs[0].OnClick(trophies, &Trophies::OnClickAchievement));
    trophies.missionNotice = addNotice(tabs[1].OnClick(trophies, &Trophies::OnClickDailyMission));
    trophies.collectionNotice = addNotice(tabs[2].OnClick(trophies, &Trophies::OnClickCollection));
}

} // namespace

void BuildTrophyModal(Element modals, MainMenuUI& menu) {
    // The anchors set below move the card from -24 to -44 and keep its size. That size must stay
    // CARD, since Kit::Modal has already worked out the ribbon's width from it.
    const auto modal = Kit::Modal(modals, "Trophies", CARD);
    // Lower than the others, to clear the resources that stay in view.
    modal.Card.Get<Widget>().SetAnchors(At::Center(0, -44, CARD.x, CARD.y));
    modal.Close.OnClick(menu, &MainMenuUI::OnClickClose);
    modal.Backdrop.Add<TweenAlpha>(0.0f, 1.0f, 0.25f);
    menu.trophyBG = modal.Backdrop;
    menu.trophyPanel = modal.Root.Hidden();
    auto& trophies = modal.Root.Add<Trophies>();
    menu.trophyLocalizationGroup = trophies;

    trophies.title = modal.Title;
    AddTabs(modal.Body, menu, trophies);
    // Half of its 88 units hang below the card's edge.
    trophies.close = Kit::Pill(modal.Card, "Done", At::Bottom(0, -44, 240, 88), "btn_cream")
                         .OnClick(menu, &MainMenuUI::OnClickClose);
}

void RegisterTrophyTemplates() {
    Templates::Register("PreFab/UI/AchievementOutline", BuildAchievementRow);
    Templates::Register("PreFab/UI/MissionOutline", BuildMissionRow);
    Templates::Register("PreFab/UI/CollectionOutline", BuildCollectionRow);
}
