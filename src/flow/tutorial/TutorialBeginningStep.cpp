/*
 * Runs the opening scene with input blocked and the interface hidden: a message, then the planting
 * animation, which is polled frame by frame until the intro reports its end, then a fade and the
 * callback.
 */
#include "flow/tutorial/TutorialBeginningStep.h"

#include "engine/widgets/TweenPlayer.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/input/ZQUserInput.h"
#include "flow/tutorial/IntroSequence.h"
#include "flow/tutorial/Tutorial.h"
#include "flow/tutorial/UI_TutorialAll.h"

bool TutorialBeginningStep::Complete() const {
    // Without an intro the answer is false, so the loop in Step waits on instead of reading an
    // empty handle.
    const IntroSequence* intro = Tutorial::Instance->Intro;
    return intro && intro->IsCompleteMoveAndPutSeed();
}

Routine TutorialBeginningStep::Step(Handle<UI_TutorialAll> UITutorial, Callback callback) {
    UITutorialsAll = UITutorial;
    ZQUserInput::Instance->SetInputMode(eInputMode::Blocked);
    SetUIMode(eUIMode::AllHide);
    ZQCameraManager::Instance->MoveTo_Pos_Intro();
    UITutorial->ResetTutorial(true, false);
    UITutorial->UITweenMessage->Play();
    co_await Seconds(2.5f);

    Tutorial::Instance->GetIntroSequence()->StartMoveAndPutSeedAnimation();
    while (!Complete()) co_await NextFrame();
    UITutorial->FadeOutMessage();
    UITutorial->ShowLetterBox(false);
    co_await Seconds(2.5f);

    UITutorial->ActivateAll(false);
    callback();
}
