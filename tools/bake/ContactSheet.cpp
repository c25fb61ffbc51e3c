/*
 * Draws captioned pictures into one grid. The cells are drawn in parallel first, because the
 * largest picture sets the size of every cell and so the layout; pasting and captioning then run
 * on the calling thread.
 */
#include "bake/ContactSheet.h"

#include <stb/stb_easy_font.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int GAP = 4;
constexpr int CAPTION_HEIGHT = 16;
constexpr float SHEET_ASPECT = 1.5f;
constexpr Picture::Pixel PAPER(255, 248, 234, 255);
constexpr Picture::Pixel BACKING(176, 196, 206, 255);
constexpr Picture::Pixel INK(60, 44, 32, 255);

// `to` is exclusive. Clipping covers the right and bottom edges alone, so `from` must not be
// negative.
void Fill(Picture& sheet, glm::ivec2 from, glm::ivec2 to, Picture::Pixel colour) {
    for (int y = from.y; y < std::min(to.y, sheet.Height); ++y) {
        for (int x = from.x; x < std::min(to.x, sheet.Width); ++x) sheet.At(x, y) = colour;
    }
}

// Blends by the picture's alpha and leaves the sheet opaque; adding 0.5 rounds instead of
// truncating. Nothing is clipped, so the picture must fit.
void Paste(Picture& sheet, const Picture& picture, glm::ivec2 corner) {
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const glm::vec4 over = picture.At(x, y);
            Picture::Pixel& under = sheet.At(corner.x + x, corner.y + y);
            under = glm::vec4(glm::mix(glm::vec3(under), glm::vec3(over), over.a / 255) + 0.5f, 255);
        }
    }
}

void Write(Picture& sheet, std::string text, glm::ivec2 corner) {
    // Matches the 16-byte vertex that stb_easy_font writes: three floats and a four-byte colour.
    struct Corner {
        glm::vec3 Position;
        uint32_t Colour;
    };
    constexpr size_t MOST_CORNERS_A_LETTER = 64;
    std::vector<Corner> corners(text.size() * MOST_CORNERS_A_LETTER);
    const int quads = stb_easy_font_print(static_cast<float>(corner.x), static_cast<float>(corner.y), text.data(),
                                          nullptr, corners.data(), static_cast<int>(corners.size() * sizeof(Corner)));
    // Each letter stroke is a rectangle of four corners, of which 0 and 2 lie opposite each other.
    for (int i = 0; i < quads; ++i) Fill(sheet, corners[i * 4].Position, corners[i * 4 + 2].Position, INK);
}

} // namespace

Picture DrawContactSheet(const std::vector<SheetCell>& cells) {
    if (cells.empty()) throw std::runtime_error("nothing matches, so there is no sheet to draw");
    std::vector<Picture> pictures(cells.size());
    // Each call fills its own slot, so no lock is needed.
    const auto errors = RunInParallel(cells.size(), [&](size_t i) { pictures[i] = cells[i].Draw(); });
    if (!errors.empty()) throw std::runtime_error(errors.front());

    glm::ivec2 cell(1);
    for (const Picture& picture : pictures) cell = glm::max(cell, {picture.Width, picture.Height});
    const glm::ivec2 step = cell + glm::ivec2(GAP, GAP + CAPTION_HEIGHT);
    const int count = static_cast<int>(cells.size());
    // Solves columns × step.x = 1.5 × rows × step.y for columns × rows = count. Ten 256-pixel
    // cells have a step of 260 by 276, giving 3.99, so 4 columns and 3 rows.
    const float idealColumns =
        std::sqrt(SHEET_ASPECT * static_cast<float>(count * step.y) / static_cast<float>(step.x));
    // The cap matters for few cells: a single 256-pixel one would otherwise get 2 columns.
    const int columns = std::min(count, static_cast<int>(std::ceil(idealColumns)));
    const int rows = (count + columns - 1) / columns;

    Picture sheet(columns * step.x + GAP, rows * step.y + GAP, PAPER);
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 corner = glm::ivec2(i % columns, i / columns) * step + GAP;
        Fill(sheet, corner, corner + cell, BACKING);
        // Smaller pictures are centred, with the backing showing around them.
        Paste(sheet, pictures[i], corner + (cell - glm::ivec2(pictures[i].Width, pictures[i].Height)) / 2);
        Write(sheet, cells[i].Caption, corner + glm::ivec2(2, cell.y + GAP));
    }
    return sheet;
}
