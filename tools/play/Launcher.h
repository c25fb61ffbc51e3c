#pragma once

#include <sys/types.h>

#include <functional>

#include "play/Phone.h"
#include "play/Script.h"

// Each start of the game is a process of its own, so that nothing but the data folder carries over to the next.

/// A new folder that is deleted with everything in it.
struct TemporaryFolder {
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::filesystem::path Path;
};

/// Zeroed memory that the processes launched afterwards share with this one. It is never given back.
void* AllocateShared(size_t size);

using Player = std::function<bool(Phone&)>;

/// Starts the game, lets `play` at it and closes it, without waiting for any of that.
pid_t LaunchInBackground(const Phone::Options& options, const Player& play);

/// False when `play` says so or the game crashes. Afterwards `options.Start` is the time at which it was closed.
bool Launch(Phone::Options& options, const Player& play);

/// Runs a script, launching the game anew after each "restart [SECONDS]" on the same phone, whose clock and network
/// stay as the script left them. Afterwards `options` holds them too.
bool LaunchScript(Phone::Options& options, std::span<const Command> commands);
