#pragma once

#include <filesystem>

/// Where the game's files live. Each path is worked out when it is asked for.
class PathBinder {
public:
    static std::filesystem::path Root();
    static std::filesystem::path TableFileInfoPath();
    static std::filesystem::path QPSDataPath();
    static std::filesystem::path QPSTempDataPath();
    /// The writable tables. Login may empty this folder, so it is never the shipped one.
    static std::filesystem::path TableDataPath();
    /// The shipped tables.
    static std::filesystem::path StreamingAssetsPath();
    static std::filesystem::path ScreenCaptureSharePath();
    /// A file in the gallery, named by the local time.
    static std::filesystem::path ScreenCaptureSavePath();

    /// The device's picture folder. While it is empty, "Pictures" in the data folder serves.
    static inline std::filesystem::path Gallery;
};
