#pragma once

#include "flow/tutorial/TutorialStep.h"

/// The player watches the ant plant the seed.
class TutorialBeginningStep : public TutorialStep {
public:
    bool Complete() const override;
    Routine Step(Handle<UI_TutorialAll> UITutorial, Callback callback) override;
};
