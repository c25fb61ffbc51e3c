#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class Label;

/// Fills the table folder from the shipped files, also in place of those that cannot be read, waits for the player's
/// consent and runs the server checks. Whatever fails on the way is logged, and the title scene follows all the same.
class ZQLoginScene : public Component {
public:
    /// Shows and logs a line of progress.
    void SetLog(const std::string& message);
    /// Ends once the player has accepted, now or in an earlier run.
    Routine CheckConsentAdID(std::function<void()> callback = {});
    static Routine GotoMainScene();

    Handle<Label> progressLabel;
    Handle<Node> ConsentPanel;

    void OnAwake() override;
    void OnStart() override { StartRoutine(LogIn()); }

private:
    Routine LogIn();
    Routine PrepareTableFolder();
    Routine EmptyTableFolder();
};
