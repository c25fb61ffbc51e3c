#pragma once

#include <string>

#include "play/Launcher.h"

enum class Garden { Early, Full };

/// Plays the scripts that grow the two gardens, and keeps their saves. It starts processes, so it must come before
/// anything that starts a thread.
bool GrowGardens();

/// The game on a copy of a garden's save. There is one at a time.
class Visit {
public:
    /// Stops at the splash screen.
    explicit Visit(Garden garden);

    /// Goes into the garden and starts a buff of every row.
    Visit& Enter();
    void Play(const std::string& script);
    /// One frame of a player who taps ten times a second.
    void TapFrame(bool draw = false);

    Phone& GetPhone() { return phone; }

private:
    TemporaryFolder folder;
    Phone phone;
    int frame = 0;
};
