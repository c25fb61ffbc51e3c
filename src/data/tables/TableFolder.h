#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The player's own copy of the tables, which the login scene fills from the shipped files before any scene reads it
/// and the server client's patches bring up to date.
class TableFolder {
public:
    /// Writes the shipped file of a table into the folder, replacing one of that name. Logs why when it cannot.
    static bool CopyShipped(std::string_view name, const std::filesystem::path& folder);
    /// Whether a table file reads on its own. Logs why not.
    static bool IsReadable(const std::filesystem::path& file);
    /// Moves each table file of the folder that cannot be read aside, as "NAME.unreadable-N", so that the shipped one
    /// can take its place, and gives their names. The others stay as they are, patched or not: the save may hold what
    /// only a patch brought. A file whose shipped copy cannot be read either stays too, since nothing would mend it.
    static std::vector<std::string> SetUnreadableAside(const std::filesystem::path& folder);
};
