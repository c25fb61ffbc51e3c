#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

class IntroSequence;
class TutorialStep;
class UI_TutorialAll;

/// Leads a new player through the seven steps and then hands over to the main game. Its node is active until then.
class Tutorial : public Component {
public:
    using eTutorialStep = ::eTutorialStep;

    static constexpr std::string_view INTRO_TEMPLATE = "PreFab/Intro/Intro";
    static inline Handle<Tutorial> Instance;

    /// The opening curtain has gone, so the steps may run. A player without a tree starts from the beginning.
    void SetEnterGame();
    /// Records the next step, which starts with the next fixed step.
    void EndTutorialStep();
    void EndTutorial();
    /// Asks whether to skip the rest. A dismissal declines too.
    void Skip(std::function<void()> onDeclined = {});
    /// Hurries the running step to its end, if it can be hurried.
    void ForceProgressSkip();

    /// Creates it on the ground when it is missing.
    IntroSequence* GetIntroSequence();
    void DestroyIntroSequence();
    void ActivateTutorialUI(bool flag);
    void ActivateSkipButton_OnTutorial(bool flag);

    Handle<IntroSequence> Intro;
    bool EnterInGame = false;
    Handle<UI_TutorialAll> UI_Tutorial;
    /// By `eTutorialStep`. Each has a node of its own, active only while it runs.
    std::array<Handle<TutorialStep>, ToInt(eTutorialStep::Max)> AllStep;
    Handle<TutorialStep> CurrentStep;
    eTutorialStep UserStep = eTutorialStep::Beginning;

    void OnAwake() override { Instance = this; }
    void OnStart() override;
    void OnFixedStep() override { RunTutorialStep(); }
    void OnFrame() override;

private:
    void RunTutorialStep();
    void SetUserStep(eTutorialStep step);
    void SkipToEnd();
    void LogStep(std::string_view event) const;
};
