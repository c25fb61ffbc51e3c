/*
 * Writes a picture as an RGBA PNG, its rows packed at four bytes a pixel.
 */
#include "bake/Picture.h"

#include <stb/stb_image_write.h>

#include <stdexcept>

void Picture::SavePng(const std::filesystem::path& file) const {
    if (stbi_write_png(file.c_str(), Width, Height, 4, Pixels.data(), Width * 4) == 0) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}
