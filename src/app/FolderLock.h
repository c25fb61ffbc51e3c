#pragma once

#include <filesystem>

/// Keeps a data folder to one running game. The system lifts the lock however the process ends.
class FolderLock {
public:
    /// Creates the folder if need be. Throws when it cannot, or when another game holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};
