#pragma once

#include <functional>
#include <string>

/// The bridge's two dialogs with the game's own captions. They take finished texts; any action may be empty.
struct NativeDialog {
    using Action = std::function<void()>;

    /// A dismissal counts as OK.
    static void Tell(const std::string& title, const std::string& message, Action onOK);
    static void Ask(const std::string& title, const std::string& message, Action onYes, Action onNo, Action onNeutral);
};
