#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

struct StoreProduct {
    std::string Name;
    std::string Price;
};

/// What the desktop's stand-ins need to be told.
struct DesktopOptions {
    /// Keeps what a phone would keep for the game: preferences, purchases, the games service's records, analytics.
    std::filesystem::path Folder;
    /// Empty for a "Skyvine" folder among the user's pictures.
    std::filesystem::path Gallery;
    /// Off, links are only logged and the user's locale is not looked at, so that scripted runs touch nothing outside.
    bool UseSession = false;
    std::string ActivityClass;
    std::string StoreKey;
    /// The store's catalogue.
    std::function<std::optional<StoreProduct>(const std::string& productID)> FindProduct;
};
