#include "flow/tutorial/TutorialStep.h"

#include "flow/input/ZQUserInput.h"
#include "flow/tutorial/UI_TutorialAll.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/UI_All.h"
#include "ui/main/menu/MainMenuUI.h"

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

void TutorialStep::Open(Handle<UI_TutorialAll> UITutorial, int row) {
    UITutorialsAll = UITutorial;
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
