/*
 * Runs the tutorial as a chain of step objects, one at a time. `UserStep` selects an entry of
 * `AllStep`, whose routine receives `EndTutorialStep` as its callback; that moves the index on and
 * clears `CurrentStep`. `RunTutorialStep` does nothing before `SetEnterGame` or while a step is
 * running, and a further call to it is what starts the next one.
 */
#include "flow/tutorial/Tutorial.h"

#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "flow/game/ZQGameManager.h"
#include "flow/input/ZQUserInput.h"
#include "flow/tutorial/IntroSequence.h"
#include "flow/tutorial/TutorialStep.h"
#include "flow/tutorial/UI_TutorialAll.h"
#include "services/facade/APIManager.h"
#include "ui/main/UI_All.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/environment/Ground.h"

void Tutorial::OnStart() {
    UserStep = ZQGameManager::Instance->TutorialStep();
    RunTutorialStep();
}

void Tutorial::OnFrame() {
    if (CurrentStep) CurrentStep->UpdateStep();
}

void Tutorial::SetEnterGame() {
    EnterInGame = true;
    // With a tree in the garden the stored step stands; without one the tutorial starts again from
    // `Beginning`.
    if (ZQGameManager::Instance->Skyvine) return;
    SetUserStep(eTutorialStep::Beginning);
    ZQGameManager::Instance->FileSave(false);
}

void Tutorial::RunTutorialStep() {
    if (!EnterInGame || CurrentStep) return;
    // `Max` marks the end and is not a step, so it is handled before the lookup below.
    if (UserStep == eTutorialStep::Max) return EndTutorial();

    CurrentStep = AllStep[ToInt(UserStep)];
    CurrentStep->Owner().SetActive(true);
    // The routine is started on the step's own component, which is why `SkipToEnd` can stop it
    // through the step.
    CurrentStep->StartRoutine(CurrentStep->Step(UI_Tutorial, std::bind_front(&Tutorial::EndTutorialStep, Handle(this))));
    LogStep("StartTutorialStep");
}

void Tutorial::EndTutorialStep() {
    // Logged before the index moves on, so that the event names the step that has just ended.
    LogStep("EndTutorialStep");
    SetUserStep(static_cast<eTutorialStep>(ToInt(UserStep) + 1));
    std::exchange(CurrentStep, nullptr)->Owner().SetActive(false);
}

void Tutorial::EndTutorial() {
    if (UI_All::Instance) UI_All::Instance->EndTutorial();
    ZQUserInput::Instance->SetInputMode(eInputMode::InGame_Clicker);
    Owner().SetActive(false);
    ZQGameManager::Instance->EntryMainGame();
}

void Tutorial::Skip(std::function<void()> onDeclined) {
    const auto text = LocalLanguageManager::GetLocalString;
    // The answer may come after this method has returned, so the lambda takes over the callback,
    // which may also be empty.
    const auto onAnswer = [self = Handle(this), onDeclined = std::move(onDeclined)](Enum_PopUpReactionType answer) {
        if (answer == Enum_PopUpReactionType::YES) {
            self->SkipToEnd();
        } else if (onDeclined) {
            onDeclined();
        }
    };
    UI_Popup::Instance->ShowPopup(text("tutorial_skip_title"),
                                  Format("{0}{1}", text("tutorial_skip_message"), text("tutorial_skip_description")),
                                  text("msg_14"), text("msg_15"), onAnswer);
}

void Tutorial::SkipToEnd() {
    // With `Max` set, the next `RunTutorialStep` goes straight to `EndTutorial`.
    SetUserStep(eTutorialStep::Max);
    if (TutorialStep* step = std::exchange(CurrentStep, nullptr)) {
        // The routine is stopped before `Skip`, so that it cannot go on to report its own end,
        // which would push the index past `Max`.
        step->StopAllRoutines();
        step->Skip();
        step->Owner().SetActive(false);
    }
}

void Tutorial::ForceProgressSkip() {
    if (CurrentStep) StartRoutine(CurrentStep->ForceProgressSkip());
}

IntroSequence* Tutorial::GetIntroSequence() {
    // Made on first use under the ground's node, and made anew if asked for after
    // `DestroyIntroSequence`.
    if (!Intro) Intro = Templates::Instantiate<IntroSequence>(INTRO_TEMPLATE, &Ground::Instance->Owner());
    return Intro;
}

void Tutorial::DestroyIntroSequence() {
    if (Intro) std::exchange(Intro, nullptr)->Owner().Destroy();
}

void Tutorial::ActivateTutorialUI(bool flag) {
    UI_Tutorial->ActivateAll(flag);
}

void Tutorial::ActivateSkipButton_OnTutorial(bool flag) {
    // Ignored once `EndTutorial` has switched this object off.
    if (Owner().IsActive()) UI_Tutorial->ActivateSkipButton(flag);
}

void Tutorial::SetUserStep(eTutorialStep step) {
    UserStep = step;
    // The game manager's copy is what `OnStart` reads back, so both are changed together.
    ZQGameManager::Instance->SetTutorialStep(step);
}

void Tutorial::LogStep(std::string_view event) const {
    if (APIManager::Instance) APIManager::Instance->LogEvent(event, "Step", EnumName(UserStep));
}
