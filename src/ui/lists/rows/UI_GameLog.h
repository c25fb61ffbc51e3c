#pragma once

#include "engine/scene/Component.h"

class UIScrollViewOutline;

/// The play log over the garden: a short-lived line for each thing just gained.
class UI_GameLog : public Component {
public:
    void SetActiveUI(bool isActive);
    /// Updates the rows and removes those whose time is over. The game manager calls it every frame.
    void UpdateScrollViewItem();
    /// Its lines are gone before a new language could matter.
    void OnLocalizeText() {}

    Handle<Node> gameLogPanel;
    Handle<UIScrollViewOutline> gameLog;

    void OnAwake() override;
};
