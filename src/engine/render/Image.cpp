/*
 * Moves pictures between files and memory through the stb libraries. Loading asks for four
 * channels whatever the file holds, and saving drops the alpha again.
 */
#include "engine/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

std::optional<Image> Image::Load(const std::filesystem::path& file) {
    Image image;
    stbi_uc* pixels = stbi_load(file.c_str(), &image.Width, &image.Height, nullptr, 4);
    if (!pixels) {
        Log::Error("Cannot read the image {}: {}", file.string(), stbi_failure_reason());
        return std::nullopt;
    }
    // The size_t leads the product so that all of it is computed in size_t; as an int it could
    // overflow on a huge picture.
    image.Pixels.assign(pixels, pixels + size_t{4} * image.Width * image.Height);
    stbi_image_free(pixels);
    return image;
}

bool Image::SavePng(const std::filesystem::path& file) const {
    if (Pixels.empty()) {
        Log::Error("Cannot write the image {}: it is empty", file.string());
        return false;
    }
    // Three bytes of every four are kept: two pixels shrink from 8 bytes to 6.
    std::vector<std::uint8_t> rgb(Pixels.size() / 4 * 3);
    for (size_t i = 0; i < Pixels.size() / 4; ++i) std::memcpy(&rgb[i * 3], &Pixels[i * 4], 3);

    // The encoder's own file writer overlooks a full disk.
    std::ofstream out(file, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = out && stbi_write_png_to_func(write, &out, Width, Height, 3, rgb.data(), Width * 3);
    // Closing flushes what is still buffered, so a failure that shows only then is caught by the
    // test below.
    out.close();
    if (encoded && out) return true;
    Log::Error("Cannot write the image {}: {}", file.string(), std::strerror(errno));
    return false;
}
