#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class Label;

/// The cannon toy's one line of text.
class CannonInfo : public Component {
public:
    void SetText(std::string_view text);
    void SetActiveUI(bool isActive);

    Handle<Label> infoLabel;
};

/// The stage of the cannon toy, which runs wherever a scene places it. No menu leads there.
class CannonManager : public Component {
public:
    static inline Handle<CannonManager> Instance;

    /// Swaps the toy's label for the screens that hide the toy, or back.
    void SetActiveFoldingScreen(bool isActive);

    Handle<CannonInfo> cannonInfoUI;
    std::vector<Handle<Node>> foldingScreens;

    void OnAwake() override { Instance = this; }
};
