#pragma once

#include <filesystem>

/// The two folders the game works in.
struct Folders {
    /// The player's data: the save, patched tables, preferences. Set at start-up.
    static inline std::filesystem::path Data;
    /// The baked files shipped with the game; "assets" beside the program unless set otherwise.
    static std::filesystem::path Shipped;
};
