#pragma once

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

/// Leads a new player through the seven steps and then hands over to the main game. Its node is active until then.
class Tutorial : public Component {
public:
    using eTutorialStep = ::eTutorialStep;

    static inline Handle<Tutorial> Instance;

    /// The opening curtain has gone, so the steps may run. A player without a tree starts from the beginning.
    void SetEnterGame();
    /// Asks whether to skip the rest.
    void Skip();
    void ForceProgressSkip();
    void ActivateTutorialUI(bool flag);
    void EndTutorial();

    bool EnterInGame = false;
    eTutorialStep UserStep = eTutorialStep::Beginning;
};
