#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

/// A picture in memory: four bytes a pixel (red, green, blue, straight alpha), top row first.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    /// Reads a PNG; a missing or damaged file logs one line and gives nothing.
    static std::optional<Image> Load(const std::filesystem::path& file);

    /// Writes a 24-bit PNG, replacing the file; false, with one line logged, when it could not be written whole.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
};
