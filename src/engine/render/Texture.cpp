/*
 * Keeps the pixels on the CPU and tracks the span of rows changed since the last upload, end
 * excluded.
 */
#include "engine/render/Texture.h"

#include <algorithm>

Texture::Texture(Image image)
    : width(image.Width), height(image.Height), channels(4), pixels(std::move(image.Pixels)) {}

Texture::Texture(int width, int height)
    : width(width), height(height), channels(1), pixels(static_cast<size_t>(width) * height) {}

void Texture::Write(int x, int y, int columns, int rows, const std::uint8_t* source, int pitch) {
    if (columns <= 0 || rows <= 0) return;
    for (int row = 0; row < rows; ++row) {
        std::copy_n(source + row * pitch, columns * channels, &pixels[((y + row) * width + x) * channels]);
    }
    // An empty span takes y itself, as its stale 0 would pull in the rows above: writing three
    // rows at 5 gives 5 to 8.
    firstChangedRow = firstChangedRow < endChangedRow ? std::min(firstChangedRow, y) : y;
    endChangedRow = std::max(endChangedRow, y + rows);
}

void Texture::Clear() {
    std::ranges::fill(pixels, 0);
    firstChangedRow = 0;
    endChangedRow = height;
}
