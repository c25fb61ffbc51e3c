#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

class MainMenuUI;
class UI_TutorialAll;

/// One of the tutorial's seven steps: a routine that talks to the player and waits for something to be done. Its
/// messages are rows of the `Continuity` table.
class TutorialStep : public Component {
public:
    using Callback = std::function<void()>;

    virtual bool Complete() const { return false; }
    /// Ends by calling back, which switches the step's node off.
    virtual Routine Step(Handle<UI_TutorialAll> UITutorial, Callback callback);
    /// Every frame while it runs.
    virtual void UpdateStep() {}
    /// Cleans up when the tutorial is skipped during this step.
    virtual void Skip() {}
    /// Drives the step to its end without the player.
    virtual Routine ForceProgressSkip() { return {}; }
    /// Where the step is waiting to be touched, in interface units.
    virtual std::optional<Vec2> WantedTouch() const { return {}; }

    /// Frees the menu's buttons, closes the open panel and hides the tutorial's interface.
    void OnSkip();

    Handle<UI_TutorialAll> UITutorialsAll;

protected:
    static constexpr float FADE_SECONDS = 0.5f;

    static MainMenuUI& Menu();
    static void SetUIMode(eUIMode mode);
    /// Lets the player tap the garden and use what this tutorial mode leaves of the menu.
    static void HandOver(eUIMode mode);
    /// Takes the menu out of this tutorial mode and hides it.
    static void LeaveMode(eUIMode mode);
    /// The menu's button while its panel is closed; then the panel's first offer, or the garden until that is
    /// affordable.
    static std::optional<Vec2> WayToBuy(const Node& menuButton, eUIMode panel);

    /// Shows the first message and the skip button.
    void Open(Handle<UI_TutorialAll> UITutorial, int row);
    Routine Say(int row, float seconds);
    Routine FadeOut();
    /// Fades the last message and leaves the screen empty for the next step.
    Routine Close(eUIMode mode);
};
