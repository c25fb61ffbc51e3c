#pragma once

#include "data/tables/TableEnums.h"
#include "flow/tutorial/TutorialStep.h"

/// A step in which the player opens a page of the shop and buys the first unit of a type.
class TutorialProductionStep : public TutorialStep {
public:
    enum class eCreateState { Explanation, ShopOpen, Complete };

    eCreateState CreateState = eCreateState::Explanation;

protected:
    /// Shows the row for as long as the page is open, and closes the page once the unit exists.
    Routine WaitForUnit(eUnitType type, eUIMode page, int row);
};

class TutorialPlantProductionStep : public TutorialProductionStep {
public:
    using ePlantCreateState = eCreateState;

    Routine Step(Handle<UI_TutorialAll> UITutorial, Callback callback) override;
    void Skip() override;
    std::optional<Vec2> WantedTouch() const override;
};

/// The last step, which ends with a parting gift.
class TutorialFriendProductionStep : public TutorialProductionStep {
public:
    using eFriendCreateState = eCreateState;

    Routine Step(Handle<UI_TutorialAll> UITutorial, Callback callback) override;
    void Skip() override;
    std::optional<Vec2> WantedTouch() const override;
};
