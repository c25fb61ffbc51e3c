/*
 * Derives the paths from `Folders::Data`, except for the shipped tables, which come from the
 * assets, and saved screenshots, which go to the gallery when one is set. Nothing is cached, so a
 * path asked for before the data folder is set would point elsewhere.
 */
#include "data/common/PathBinder.h"

#include "engine/core/Assets.h"
#include "engine/core/Folders.h"
#include "engine/core/Time.h"

std::filesystem::path PathBinder::Root() {
    return Folders::Data;
}

std::filesystem::path PathBinder::TableFileInfoPath() {
    return Root() / "TableFileInfo.bin";
}

std::filesystem::path PathBinder::QPSDataPath() {
    return Root() / "QPSData.bin";
}

std::filesystem::path PathBinder::QPSTempDataPath() {
    return Root() / "Temp_QPSData.bin";
}

std::filesystem::path PathBinder::TableDataPath() {
    return Root() / "Resources" / "Text";
}

std::filesystem::path PathBinder::StreamingAssetsPath() {
    return Assets::Path("tables");
}

std::filesystem::path PathBinder::ScreenCaptureSharePath() {
    return Root() / "ScreenShot.png";
}

std::filesystem::path PathBinder::ScreenCaptureSavePath() {
    const std::filesystem::path folder = Gallery.empty() ? Root() / "Pictures" : Gallery;
    // Two digits for each part, from year to second, let the names sort by time.
    return folder / ("ScreenShot_" + Time::LocalNow().ToString("yyMMdd_HHmmss") + ".png");
}
