/*
 * Step opens the scene, lets taps through and polls IsComplete; UpdateStep does the counting and
 * updates the bar and the message. The tap goal comes from the config table in OnStart and has to
 * be there before the counting begins.
 */
#include "flow/tutorial/TutorialClicker2Step.h"

#include <algorithm>

#include "data/tables/CommonConfig.h"
#include "engine/input/Input.h"
#include "engine/widgets/TweenPlayer.h"
#include "flow/tutorial/UI_TutorialAll.h"

void TutorialClicker2Step::OnStart() {
    MaxClickCount = CommonConfig::GetValue<int>(TableEnum_CommonConfig::TutorialMaxTap);
}

Routine TutorialClicker2Step::Step(Handle<UI_TutorialAll> UITutorial, Callback callback) {
    Open(UITutorial, 6);
    UITutorial->ActiveResUI(true);
    UITutorial->SetResValue(0);
    TweenPlayer = UITutorial->UITweenMessage;
    HandOver(eUIMode::TutorialRed);
    co_await Seconds(0.5f);

    CanClick = true;
    while (!IsComplete) co_await NextFrame();
    co_await Say(8, 2);
    co_await Close(eUIMode::TutorialRed);
    callback();
}

void TutorialClicker2Step::UpdateStep() {
    if (!CanClick) return;
    if (Input::PointerPressed() && !IsComplete) {
        UITutorialsAll->SetMessageAllByConti(7);
        CurrentClickCount = std::min(CurrentClickCount + 1, MaxClickCount);
        UITutorialsAll->SetResValue(CurrentClickCount, MaxClickCount);
    }
    // Judged on every frame after CanClick, so a goal of 0 is met without a tap. Once it is true,
    // further taps are ignored and row 7 cannot replace the closing row 8.
    IsComplete = CurrentClickCount >= MaxClickCount;
}

void TutorialClicker2Step::Skip() {
    OnSkip();
    LeaveMode(eUIMode::TutorialRed);
}

std::optional<Vec2> TutorialClicker2Step::WantedTouch() const {
    if (!CanClick || IsComplete) return {};
    return Vec2(320, -80);
}
