#pragma once

#include <filesystem>
#include <memory>

#include "app/FolderLock.h"

class DesktopPlatform;

/// One run of the game on one data folder, the same for the real window and for scripted play. Whoever makes it
/// drives the engine's frames; destroying it closes the game as a phone does, with a pause notice first.
class Application {
public:
    struct Options {
        std::filesystem::path DataFolder;
        bool Development = false;
        /// Played by a script: it touches nothing outside the data folder.
        bool Scripted = false;
    };

    /// Asks for the splash scene. Throws, with a line for the player, when the data folder cannot be had.
    explicit Application(const Options& options);
    ~Application();

private:
    FolderLock lock;
    std::unique_ptr<DesktopPlatform> platform;
};
