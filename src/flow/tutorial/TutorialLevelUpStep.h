#pragma once

#include <string>

#include "flow/tutorial/TutorialStep.h"

class Sprite;

/// A step in which the player opens a panel and raises a level to a target.
class TutorialLevelUpStep : public TutorialStep {
public:
    enum class eLevelupState { Explanation, Progressing, Complete };

    Routine Step(Handle<UI_TutorialAll> UITutorial, Callback callback) override;
    void Skip() override;
    std::optional<Vec2> WantedTouch() const override;

    bool CanClick = false;
    eLevelupState LevelupState = eLevelupState::Explanation;

protected:
    struct Lesson {
        eUIMode Mode;
        eUIMode Panel;
        int OpeningRow, PanelRow, ProgressRow, ClosingRow;
    };

    explicit TutorialLevelUpStep(const Lesson& lesson) : lesson(lesson) {}

    virtual int Level() const = 0;
    virtual int Target() const = 0;
    /// How the target reads beside the level.
    virtual std::string TargetText() const { return std::to_string(Target()); }
    virtual const Node& MenuButton() const = 0;
    virtual Sprite* Badge() const = 0;
    /// Shows the level and its target when it differs from the one last shown.
    void ShowProgress(int& shownLevel);

private:
    Routine WaitForTarget();

    Lesson lesson;
};

class TutorialTreeLevelUpStep : public TutorialLevelUpStep {
public:
    using eTreeLevelupState = eLevelupState;

    TutorialTreeLevelUpStep() : TutorialLevelUpStep({eUIMode::TutorialTreeLevelUp, eUIMode::Skyvine, 9, 10, 11, 13}) {}
    void UpdateStep() override { ShowProgress(treeLevel); }

private:
    int Level() const override;
    int Target() const override;
    /// The table's own text, so that a target written "05" reads "1/05".
    std::string TargetText() const override;
    const Node& MenuButton() const override;
    Sprite* Badge() const override;

    int treeLevel = 0;
};

/// Counts the levels of all plants together.
class TutorialPlantLevelUpStep : public TutorialLevelUpStep {
public:
    using ePlantLevelupState = eLevelupState;

    TutorialPlantLevelUpStep()
        : TutorialLevelUpStep({eUIMode::TutorialPlantLevelUp, eUIMode::ShopPlant, 19, 20, 20, 22}) {}
    void UpdateStep() override { ShowProgress(plantLevel); }

private:
    int Level() const override;
    int Target() const override { return 5; }
    const Node& MenuButton() const override;
    Sprite* Badge() const override;

    int plantLevel = 0;
};
