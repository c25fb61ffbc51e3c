#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/GpuObject.h"
#include "engine/render/Image.h"

/// Pixels to draw with, top row first: (0, 0) is the top left corner and (1, 1) the bottom right. Needs no GL context:
/// what changed is uploaded when it is next drawn.
class Texture {
public:
    /// Colour with straight alpha. It is mipmapped two levels deep, so leave 4 clear pixels around an atlas's sprites.
    explicit Texture(Image image);
    /// One byte of coverage a pixel, all zero at first: for glyphs.
    Texture(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    /// Overwrites a rectangle, which must lie inside, from rows in the texture's own format `pitch` bytes apart.
    void Write(int x, int y, int columns, int rows, const std::uint8_t* source, int pitch);
    void Clear();

private:
    friend class GpuTexture;

    int width;
    int height;
    int channels;
    std::vector<std::uint8_t> pixels;
    mutable int firstChangedRow = 0;
    mutable int endChangedRow = 0;
    mutable std::unique_ptr<GpuObject> gpu;
};
