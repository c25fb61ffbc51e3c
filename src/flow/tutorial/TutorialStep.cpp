/*
 * Holds the moves that the concrete steps share. Say, FadeOut, Close and OnSkip work through the
 * UITutorialsAll handle, so Open or the step itself has to store it first. HandOver gives the
 * player control, and LeaveMode, which Close also calls, takes the menu away again.
 */
#include "flow/tutorial/TutorialStep.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Sprite.h"
#include "flow/input/ZQUserInput.h"
#include "flow/tutorial/UI_TutorialAll.h"
#include "ui/lists/shop/UI_IC_Button.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/UI_All.h"
#include "ui/main/menu/MainMenuUI.h"

// Waits a frame and ends without calling back, so a step that should hand on has to override this.
Routine TutorialStep::Step(Handle<UI_TutorialAll>, Callback) {
    co_await NextFrame();
}

void TutorialStep::OnSkip() {
    Menu().RestoreButtons_FromNeutralizer();
    if (UI3D_All::Instance) UI3D_All::Instance->SetCancelCommand();
    UITutorialsAll->ActiveResUI(false);
    UITutorialsAll->ActivateAll(false);
}

MainMenuUI& TutorialStep::Menu() {
    return *UI_All::Instance->UI_MainMenu;
}

void TutorialStep::SetUIMode(eUIMode mode) {
    UI_All::Instance->SetUIMode(mode);
}

void TutorialStep::HandOver(eUIMode mode) {
    ZQUserInput::Instance->SetInputMode(eInputMode::InGame_Clicker);
    SetUIMode(mode);
}

void TutorialStep::LeaveMode(eUIMode mode) {
    Menu().RollBackButtonParent(mode);
    SetUIMode(eUIMode::AllHide);
}

std::optional<Vec2> TutorialStep::WayToBuy(const Node& menuButton, eUIMode panel) {
    const eUIMode mode = UI_All::Instance->NowMode;
    // This leans on the order of eUIMode: TutorialRed and everything after it count as views with
    // the menu button on show.
    if (mode == eUIMode::Clicker || mode >= eUIMode::TutorialRed) {
        return menuButton.Get<Widget>()->WorldRect().Center() + Vec2(0, 48);
    }

    const auto* offer = mode == panel ? UI3D_All::Instance->Owner().GetInChildren<UI_IC_Button>() : nullptr;
    if (!offer) return {};
    // A fill below 1 means the price is not yet reached, so the touch goes to the garden: on a
    // canvas of 1000 by 2000 the point is (-360, -240).
    if (offer->ReqResTypeImage_Fill->FillAmount() < 1) return Vec2(-0.36f, -0.12f) * Canvas::ScreenSize();
    return offer->ButtonBG->WorldRect().Center() + Vec2(48, -44);
}

void TutorialStep::Open(Handle<UI_TutorialAll> UITutorial, int row) {
    UITutorialsAll = UITutorial;
    // The reset empties the message, so the row has to come after it.
    UITutorial->ResetTutorial(false, true);
    UITutorial->SetMessageAllByConti(row);
}

Routine TutorialStep::Say(int row, float seconds) {
    UITutorialsAll->SetMessageAllByConti(row);
    co_await Seconds(seconds);
}

Routine TutorialStep::FadeOut() {
    UITutorialsAll->FadeOutMessage();
    co_await Seconds(FADE_SECONDS);
}

Routine TutorialStep::Close(eUIMode mode) {
    co_await FadeOut();
    UITutorialsAll->ActiveResUI(false);
    UITutorialsAll->ActivateAll(false);
    LeaveMode(mode);
}
