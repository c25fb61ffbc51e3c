#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

/// An sRGB picture with straight alpha, top row first.
struct Picture {
    using Pixel = glm::vec<4, uint8_t>;

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Picture() = default;
    Picture(int width, int height, Pixel fill = Pixel(0))
        : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};
