#pragma once

#include <filesystem>

/// The build's defaults, and the JSON file that can override them.
class Settings {
public:
    /// Members the file leaves out keep their values. Throws, naming the file, when it cannot be read or has a member
    /// of the wrong type or a port outside 1 to 65535.
    static void Load(const std::filesystem::path& file);
    /// Whether the file names a version server, and so servers of its own: the local ones are then not started. Throws
    /// as `Load` does when it cannot be read.
    static bool NamesVersionServer(const std::filesystem::path& file);

    /// "skyvine" in the user's XDG data folder.
    static std::filesystem::path DefaultDataFolder();
};
