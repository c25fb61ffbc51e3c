#pragma once

#include "flow/tutorial/TutorialStep.h"

class IntroSequence;
class TweenPlayer;

/// The player taps the seed through four sprouts, until the tree takes its place.
class TutorialClicker1Step : public TutorialStep {
public:
    Routine Step(Handle<UI_TutorialAll> UITutorial, Callback callback) override;
    void UpdateStep() override;
    /// Taps for the player. The step then ends by asking whether to skip the rest.
    Routine ForceProgressSkip() override;
    std::optional<Vec2> WantedTouch() const override;

    // The counts at which it grows, rising strictly from at least 1.
    int SeedClickCount = 3;
    int SproutClickCount1 = 6;
    int SproutClickCount2 = 9;
    int SproutClickCount3 = 12;
    int SproutClickCount4 = 15;

    int CurrentClickCount = 0;
    Handle<TweenPlayer> UITween;
    Handle<IntroSequence> Intro;
    bool IsCompleteBloomSprout = false;
    bool IsForceProgress = false;
    /// One automatic click is due.
    bool ForceProgressAutoClick = false;
    /// 0 is the seed and 5 the tree.
    int SproutLevel = 0;
    bool CanClick = false;
    /// The third sprout has come up and its message is due.
    bool LevelUp3Flag = false;

    void OnStart() override;

private:
    void Grow();
};
