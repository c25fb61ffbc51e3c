#pragma once

#include <optional>

#include "flow/stages/SubSystemManager.h"
#include "ui/main/UIMode.h"

class Node;

/// What the roots of the two interface layers have in common.
struct UILayer {
    static constexpr float FADE_IN_SECONDS = 0.3f;
    static constexpr float FADE_OUT_SECONDS = 0.6f;

    /// Nothing for a value that is no stage.
    static std::optional<eUIMode> ModeOf(SubSystemManager::eSubSystem stage);
    /// Tweens the widget on `root` from its present alpha.
    static void Fade(Node& root, bool isShown);
};
