/*
 * Runs the button bar and its notice badges, and follows the UI mode. ChangeUIMode is the centre:
 * it fades the bar in or out, and for a tutorial mode it greys the buttons that are not wanted and
 * moves all four from the bar to the menu's own node. UIMode keeps the mode being left until the
 * end of that method, and the steps before rely on it to undo an earlier tutorial mode. The click
 * handlers mostly pass the request on to SubSystemManager, UI_All and UI3D_All.
 */
#include "ui/main/menu/MainMenuUI.h"

#include <algorithm>
#include <array>
#include <limits>

#include "devtools/ZQScreenDebug.h"
#include "economy/goals/AchievementManager.h"
#include "economy/goals/CollectionManager.h"
#include "economy/goals/DailyMissionManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/TweenPlayer.h"
#include "flow/game/ZQGameManager.h"
#include "flow/scenes/ZQProcess.h"
#include "minigames/penguin/PenguinGameManager.h"
#include "ui/lists/rows/UIScrollViewOutline.h"
#include "ui/lists/rows/UI_GameLog.h"
#include "ui/lists/shop/ShopPanel.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/UI_All.h"
#include "ui/main/controls/UIZoneShortCut.h"
#include "ui/main/controls/UI_FadeInOut.h"
#include "ui/main/controls/UI_Neutralizer.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

using Stage = SubSystemManager::eSubSystem;

// Like IsStageMode, this leans on the order of eUIMode: a mode inserted between the two ends
// counts as a tutorial mode too.
bool PointsAtButtons(eUIMode mode) {
    return mode >= eUIMode::TutorialTreeLevelUp && mode <= eUIMode::TutorialFriendDescription;
}

bool IsStageMode(eUIMode mode) {
    return mode == eUIMode::Clicker || (mode >= eUIMode::Piano && mode <= eUIMode::Penguin);
}

void Click() {
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
}

void ShowFoldingScreens(bool isShown) {
    if (PenguinGameManager::Instance) PenguinGameManager::Instance->SetActiveFoldingScreen(isShown);
}

} // namespace

void MainMenuUI::OnAwake() {
    trophyBG->Get<Sprite>()->Alpha = 0;
    SkyvineNoticeIcon->Owner().SetActive(false);
    if (!ZQProcess::IsDevelopment()) testButton->SetActive(false);
    // A neutralizer that is already set wins. The node may have none either, which is why later
    // uses test for null.
    if (!UI_MenuNeutralizer) UI_MenuNeutralizer = Owner().Get<UI_Neutralizer>();
}

void MainMenuUI::OnFixedStep() {
    if (const DateTime now = Time::LocalNow(); NextRefreshTime < now) {
        // Counted from now and not from the time that was due, so a long pause is followed by one
        // recount and not by a burst of them.
        NextRefreshTime = now.AddSeconds(1);
        CheckNoticeIcon();
    }
    for (UIScrollViewOutline* list : {tabAchievement, tabDailyMission, tabCollection}) list->UpdateItem();
}

void MainMenuUI::CheckNoticeIcon() {
    // A greyed button gets no badge, whatever its page has to report. Once the neutralizer is
    // released, the next recount can bring the badge back.
    const auto hasNews = [this](const Node* button, ShopPanel::eContentType page) {
        return UI_MenuNeutralizer && !UI_MenuNeutralizer->Contains(button) &&
               ShopPanel::GetContentNotifyCount(page) > 0;
    };
    TrophyNoticeIcon->Owner().SetActive(AchievementManager::IsNotify() || DailyMissionManager::IsNotify() ||
                                        CollectionManager::IsNotify());
    PlantsNoticeIcon->Owner().SetActive(hasNews(SubSystem_PlantButton, ShopPanel::eContentType::Plants));
    FriendsNoticeIcon->Owner().SetActive(hasNews(SubSystem_FriendButton, ShopPanel::eContentType::Friends));
    ShopNoticeIcon->Owner().SetActive(false);
}

// Following the mode

void MainMenuUI::ChangeUIMode(eUIMode mode) {
    if (IsStageMode(mode)) {
        ShowBar(true);
        SubSystem_ShopButton->SetActive(mode == eUIMode::Clicker);
        // UIMode is still the mode being left, so this releases the buttons only on the way out of
        // a tutorial mode.
        if (PointsAtButtons(UIMode)) RestoreButtons_FromNeutralizer();
    } else if (mode > eUIMode::Clicker && mode < eUIMode::Max) {
        ShowBar(false);
        // Left lifted out, the tutorial's buttons would lie over the panel that one of them has opened.
        if (!PointsAtButtons(mode)) RollBackButtonParent(UIMode);
    }
    switch (mode) {
        case eUIMode::TutorialTreeLevelUp: PointAt(SubSystem_TreeButton); break;
        case eUIMode::TutorialPlantProduction:
        case eUIMode::TutorialPlantLevelUp: PointAt(SubSystem_PlantButton); break;
        case eUIMode::TutorialFriendProduction: PointAt(SubSystem_FriendButton); break;
        // Null singles out no button: all four are lifted out and all four are greyed.
        case eUIMode::TutorialFriendDescription: PointAt(nullptr); break;
        default: break;
    }
    // Stored last, because the tests above and PointAt need the previous mode.
    UIMode = mode;
}

void MainMenuUI::ShowBar(bool isShown) {
    const Handle<Node> bar = UI_ToggleMenuPanel->Owner();
    // The bar is deactivated only when its fade has ended, so that the fade can be seen. On the
    // way back it has to be active before the fade starts.
    if (!isShown) return UI_ToggleMenuPanel->DoFadeOut(FADE_SECONDS, [bar] { bar->SetActive(false); });
    bar->SetActive(true);
    UI_ToggleMenuPanel->DoFadeIn(FADE_SECONDS);
}

// The tutorial

std::vector<Handle<Node>> MainMenuUI::BarButtons() const {
    return {SubSystem_TreeButton, SubSystem_PlantButton, SubSystem_FriendButton, SubSystem_ShopButton};
}

void MainMenuUI::PointAt(const Node* button) {
    NeutralizeAllBut(button);
    // Going from one tutorial mode to the next finds the buttons lifted already; SetParentGUI then
    // returns without touching them.
    for (const auto& lifted : BarButtons()) SetParentGUI(*lifted, Owner());
    // UIMode is not updated yet, so this means arriving straight from Clicker, and the badges then
    // stay as they are.
    if (UIMode == eUIMode::Clicker) return;
    SetNoticeIconScale(SkyvineNoticeIcon, button == SubSystem_TreeButton);
    SetNoticeIconScale(PlantsNoticeIcon, button == SubSystem_PlantButton);
    SetNoticeIconScale(FriendsNoticeIcon, button == SubSystem_FriendButton);
}

// Initialize releases the previous set first, so a button greyed in the last step becomes usable
// when its turn comes. Pointing at the tree greys plant, friend and shop; pointing at the plants
// next frees the plant button and greys the tree.
void MainMenuUI::NeutralizeAllBut(const Node* button) {
    if (!UI_MenuNeutralizer) return;
    auto others = BarButtons();
    std::erase(others, button);
    UI_MenuNeutralizer->Initialize(std::move(others));
}

void MainMenuUI::NeutralizeAllButtons() {
    NeutralizeAllBut(nullptr);
}

void MainMenuUI::RestoreButtons_FromNeutralizer() {
    if (UI_MenuNeutralizer) UI_MenuNeutralizer->Release();
}

void MainMenuUI::RollBackButtonParent(eUIMode mode) {
    // The argument is the mode whose lifting is to be undone, not the one being entered; for a
    // mode that lifts nothing there is nothing to do.
    if (!PointsAtButtons(mode)) return;
    for (const auto& button : BarButtons()) SetParentGUI(*button, UI_ToggleMenuPanel->Owner());
}

void MainMenuUI::SetNoticeIconScale(Sprite* icon, bool isShown) {
    icon->Owner().SetActive(isShown);
    // The tween player is optional: a badge without one is simply shown.
    TweenPlayer* attention = icon->Owner().Get<TweenPlayer>();
    if (isShown && attention) attention->Play();
}

bool MainMenuUI::SetParentGUI(Node& target, Node& parent) {
    if (target.Parent() == &parent) return false;
    target.SetParent(&parent);
    // The widget's own anchors are set once more after the move, so that they are applied with the
    // new parent in place.
    if (Widget* widget = target.Get<Widget>()) widget->SetAnchors(widget->GetAnchors());
    return true;
}

// The buttons

void MainMenuUI::OpenPanel(eUIMode mode) {
    Click();
    ShowFoldingScreens(true);
    // A panel takes the camera to the garden, where closing it must not bring a mini-game's controls back.
    SubSystemManager& stages = *SubSystemManager::Instance;
    if (stages.NowSystemMode != Stage::TreeClicker) stages.ChangeSubSystem(Stage::TreeClicker);
    // The mode is set after the change of subsystem, so the panel's mode is the last one
    // requested.
    UI_All::Instance->SetUIMode(mode);
    UI3D_All::Instance->SetUIMode(mode);
}

void MainMenuUI::OnClickSubSystem_Skyvine() {
    Click();
    ShowFoldingScreens(true);
    SubSystemManager::Instance->ChangeSubSystem(Stage::TreeClicker);
    // The colour tween, if there is one, will start from the tint the button has now and not jump
    // to an older one.
    if (auto* tween = SubSystem_TreeButton->Get<TweenColor>()) tween->From = SubSystem_TreeButton->Get<Widget>()->Tint;
}

void MainMenuUI::OnClickSubSystem_Piano() {
    Click();
    ShowFoldingScreens(true);
    SubSystemManager::Instance->ChangeSubSystem(Stage::Piano);
}

void MainMenuUI::OnClickSubSystem_Penguin() {
    Click();
    // The penguin stage is the one that turns the folding screens off; the other stage buttons and
    // the panels turn them on again.
    ShowFoldingScreens(false);
    if (UI_GameLog* log = ZQGameManager::Instance->gameLogUI) log->SetActiveUI(true);
    SubSystemManager::Instance->ChangeSubSystem(Stage::Penguin);
}

void MainMenuUI::OnClickShortCut_Skyvine() {
    Click();
    SubSystemManager::Instance->Clicker_ChangeTarget(LookAround::eArea::Skyvine);
}

void MainMenuUI::OnClickZoneShortCut() {
    Click();
    // The call both moves to the next area and returns it, which keeps the icon in step with the
    // view.
    UI_ZoneShortCut->SetZoneIcon(SubSystemManager::Instance->Clicker_ChangeTargetNext());
}

// A tap steps through the areas, while a hold goes to Skyvine from wherever the view is, so the
// icon needs no returned area.
void MainMenuUI::OnPressHoldZoneShortCut() {
    Click();
    SubSystemManager::Instance->Clicker_ForceTarget(LookAround::eArea::Skyvine);
    UI_ZoneShortCut->SetZoneIcon(LookAround::eArea::Skyvine);
}

void MainMenuUI::OnClickScreenCaptureMode() {
    Click();
    if (UI_All::Instance) UI_All::Instance->SetUIMode(eUIMode::ScreenCapture);
}

// The developers' test button

void MainMenuUI::OnClickTestLevelUp() {
    // OnAwake hides the button outside development builds; this test also covers a call from
    // elsewhere.
    if (!ZQProcess::IsDevelopment()) return;
    ZQScreenDebug::FillResource(Enum_ResourceType::Red);
    StartRoutine(UI3D_All::Instance->UpgradeLevelcapAll());
}

void MainMenuUI::SetTestButtonSprite(int index) {
    constexpr std::array SPRITES{"Icon_Levelup26",  "Icon_Levelup51",  "Icon_Levelup76",  "Icon_Levelup101",
                                 "Icon_Levelup126", "Icon_Levelup151", "Icon_Levelup176", "Icon_Levelup201"};
    if (!ZQProcess::IsDevelopment() || index < 0) return;
    // An index past the end stays on the last sprite: 3 gives Icon_Levelup101, and 12 is cut to 7,
    // Icon_Levelup201. Negative numbers must be turned away first, since as size_t they would
    // become huge and pick the last sprite as well.
    testButtonBG->SetSpriteName(SPRITES[std::min<size_t>(index, SPRITES.size() - 1)]);
}
