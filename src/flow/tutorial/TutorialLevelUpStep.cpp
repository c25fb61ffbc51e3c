/*
 * Runs one shared lesson for the tree and the plants: explain, wait while the player opens a panel
 * and buys levels, then speak a closing line and leave. Step and WaitForTarget drive the script,
 * while UpdateStep in the subclasses calls ShowProgress to keep the counter current. LevelupState
 * links the two, since the counter moves in the Progressing state alone. The subclasses supply the
 * level, the target, the menu button and the badge.
 */
#include "flow/tutorial/TutorialLevelUpStep.h"

#include "data/tables/CommonConfig.h"
#include "engine/widgets/Sprite.h"
#include "flow/game/ZQGameManager.h"
#include "flow/tutorial/UI_TutorialAll.h"
#include "ui/main/UI_All.h"
#include "ui/main/menu/MainMenuUI.h"
#include "world/units/IGSkyvine.h"
#include "world/units/UnitCreator.h"

Routine TutorialLevelUpStep::Step(Handle<UI_TutorialAll> UITutorial, Callback callback) {
    Open(UITutorial, lesson.OpeningRow);
    co_await Seconds(2);
    HandOver(lesson.Mode);
    CanClick = true;
    co_await WaitForTarget();

    Menu().SetNoticeIconScale(Badge(), false);
    UI_All::Instance->SetCancelCommand();
    // The plain view would offer the mini-games and the settings for as long as the ant is still talking.
    SetUIMode(lesson.Mode);
    Menu().NeutralizeAllButtons();
    co_await Seconds(0.1f);

    // From here ShowProgress returns early, so a late level change cannot bring back the counter
    // or overwrite the closing row.
    LevelupState = eLevelupState::Complete;
    UITutorial->ActivateLevelUpText(false);
    UITutorial->ActivateSkipButton(true);
    co_await Say(lesson.ClosingRow, 2);
    co_await Close(lesson.Mode);
    callback();
}

Routine TutorialLevelUpStep::WaitForTarget() {
    for (;; co_await NextFrame()) {
        if (UI_All::Instance->NowMode == lesson.Panel) {
            UITutorialsAll->ActivateSkipButton(false);
            co_await Say(lesson.PanelRow, 2);
            LevelupState = eLevelupState::Progressing;
            co_await NextFrame();
        }
        if (UI_All::Instance->PrevMode == lesson.Panel) UITutorialsAll->ActivateSkipButton(true);
        // Tested at the end of the pass, so a player already at the target can leave without
        // opening the panel. While the panel is open, the two seconds of speech pass before a new
        // level is noticed here.
        if (Level() >= Target()) break;
    }
}

void TutorialLevelUpStep::ShowProgress(int& shownLevel) {
    // The shown level starts at 0 and is kept by the subclass; plants going from 2 to 3 of 5
    // redraw the text once, as "3/5".
    if (!CanClick || LevelupState != eLevelupState::Progressing || Level() == shownLevel) return;
    shownLevel = Level();
    UITutorialsAll->ActivateLevelUpText(true);
    UITutorialsAll->SetLevelUpText(shownLevel, TargetText());
    UITutorialsAll->SetMessageAllByConti(lesson.ProgressRow);
}

void TutorialLevelUpStep::Skip() {
    OnSkip();
    // A skip may come while WaitForTarget is still running, before Step has taken the badge down.
    Menu().SetNoticeIconScale(Badge(), false);
    LeaveMode(lesson.Mode);
}

std::optional<Vec2> TutorialLevelUpStep::WantedTouch() const {
    if (!CanClick || Level() >= Target()) return {};
    return WayToBuy(MenuButton(), lesson.Panel);
}

int TutorialTreeLevelUpStep::Level() const {
    return ZQGameManager::Instance->Skyvine->GetLevel();
}

int TutorialTreeLevelUpStep::Target() const {
    return CommonConfig::GetValue<int>(TableEnum_CommonConfig::TutorialMaxTreeLevel);
}

std::string TutorialTreeLevelUpStep::TargetText() const {
    return CommonConfig::GetValue(TableEnum_CommonConfig::TutorialMaxTreeLevel);
}

const Node& TutorialTreeLevelUpStep::MenuButton() const {
    return *Menu().SubSystem_TreeButton;
}

Sprite* TutorialTreeLevelUpStep::Badge() const {
    return Menu().SkyvineNoticeIcon;
}

int TutorialPlantLevelUpStep::Level() const {
    return UnitCreator::UnitManager->GetPlantsLevel();
}

const Node& TutorialPlantLevelUpStep::MenuButton() const {
    return *Menu().SubSystem_PlantButton;
}

Sprite* TutorialPlantLevelUpStep::Badge() const {
    return Menu().PlantsNoticeIcon;
}
