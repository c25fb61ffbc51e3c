#pragma once

#include "flow/tutorial/TutorialStep.h"

class TweenPlayer;

/// The player taps the screen for the first resources, until a bar is full.
class TutorialClicker2Step : public TutorialStep {
public:
    Routine Step(Handle<UI_TutorialAll> UITutorial, Callback callback) override;
    void UpdateStep() override;
    void Skip() override;
    std::optional<Vec2> WantedTouch() const override;

    Handle<::TweenPlayer> TweenPlayer;
    bool CanClick = false;
    int CurrentClickCount = 0;
    bool IsComplete = false;
    int MaxClickCount = 0;

    void OnStart() override;
};
