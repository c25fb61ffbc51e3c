/*
 * Measures characters in fractions of the font size and draws them with FreeType into one shared
 * texture, packed in rows. Advance and Rasterize each cache their results, also the empty ones.
 * When a glyph finds no room, `full` is set, and ClearIfFull must empty cache and texture before
 * that glyph can be tried again.
 */
#include "engine/widgets/Font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace {

constexpr int TEXTURE_SIZE = 2048;
/// Sizes are rounded to this many steps a pixel.
constexpr float SIZE_STEPS = 2;
constexpr float SWELL_STEPS = 8;
/// FreeType counts in 64ths of a pixel.
constexpr int SUBPIXELS = 64;

} // namespace

struct Font::Face {
    // The stroker belongs to the library and must go first. Closing the library also frees the
    // typeface.
    ~Face() {
        FT_Stroker_Done(Stroker);
        FT_Done_FreeType(Library);
    }

    FT_Library Library = nullptr;
    FT_Face Outlines = nullptr;
    FT_Stroker Stroker = nullptr;
};

Font& Font::Default() {
    static Font font;
    return font;
}

Font::Font() : face(std::make_unique<Face>()) {
    const auto file = Assets::Path("fonts/Interface.ttf");
    if (FT_Init_FreeType(&face->Library) || FT_New_Face(face->Library, file.c_str(), 0, &face->Outlines) ||
        FT_Stroker_New(face->Library, &face->Stroker)) {
        Log::Error("{}: missing or damaged", file.string());
        Assets::ReportDamaged("file", "fonts/Interface.ttf");
        // From here on a null `face` means that there is no font: widths stay 0 and glyphs empty.
        face.reset();
    }
}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character, 0);
    if (isNew && face) {
        FT_Fixed advance = 0;
        FT_Get_Advance(face->Outlines, FT_Get_Char_Index(face->Outlines, character), FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances are in font units: 1024 in a typeface of 2048 units per em gives 0.5.
        entry->second = static_cast<float>(advance) / face->Outlines->units_per_EM;
    }
    return entry->second;
}

const Font::Glyph& Font::Rasterize(char32_t character, float size, float swell, int phase) {
    const auto sizeSteps = Truncate<uint16_t>(size * SIZE_STEPS + 0.5f);
    const auto swellSteps = Truncate<uint8_t>(swell * SWELL_STEPS + 0.5f);
    // The character fills the upper half, then come 16 bits of size, 8 of swell and 8 of phase.
    // Size 13.3 is rounded to 27 steps and drawn at 13.5. The returned reference holds until
    // ClearIfFull, as rehashing does not move the map's values.
    const uint64_t key = uint64_t{character} << 32 | uint64_t{sizeSteps} << 16 | swellSteps << 8 | phase;
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew && face) entry->second = Draw(character, sizeSteps / SIZE_STEPS, swellSteps / SWELL_STEPS, phase);
    return entry->second;
}

const Texture& Font::Glyphs() {
    if (!texture) texture = std::make_unique<Texture>(TEXTURE_SIZE, TEXTURE_SIZE);
    return *texture;
}

bool Font::ClearIfFull() {
    if (!std::exchange(full, false)) return false;
    glyphs.clear();
    texture->Clear();
    cursor = {0, 0};
    shelfHeight = 0;
    return true;
}

Font::Glyph Font::Draw(char32_t character, float size, float swell, int phase) {
    FT_Glyph shape = nullptr;
    if (FT_Set_Char_Size(face->Outlines, 0, std::lround(size * SUBPIXELS), 0, 0) ||
        FT_Load_Char(face->Outlines, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->Outlines->glyph, &shape)) {
        return {};
    }
    if (swell > 0) {
        FT_Stroker_Set(face->Stroker, std::lround(swell * SUBPIXELS), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps only the outer border, so the shape grows outwards without becoming hollow; the
        // old outline is freed.
        FT_Glyph_StrokeBorder(&shape, face->Stroker, false, true);
    }

    Glyph glyph;
    // Phases 0, 1 and 2 shift the shape by 0, 21 and 42 of 64 parts of a pixel.
    FT_Vector shift{phase * SUBPIXELS / PHASES, 0};
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &shift, true)) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        // A clear pixel on every side lets a scaled glyph fade out at its edge.
        const glm::ivec2 cell(drawn.bitmap.width + 2, drawn.bitmap.rows + 2);
        // Starts a new row beneath the tallest cell of this one: at x = 2040, a cell 12 wide would
        // end at 2052.
        if (cursor.x + cell.x > TEXTURE_SIZE) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
        if (cursor.x + cell.x > TEXTURE_SIZE || cursor.y + cell.y > TEXTURE_SIZE) {
            full = true;
        } else if (drawn.bitmap.buffer) {
            Glyphs();
            texture->Write(cursor.x + 1, cursor.y + 1, cell.x - 2, cell.y - 2, drawn.bitmap.buffer, drawn.bitmap.pitch);
            // The cell's bottom left, y up: 10 rows with their top at 8 make a cell 12 high that
            // begins at 8 + 1 - 12 = -3.
            const Vec2 corner(drawn.left - 1, drawn.top + 1 - cell.y);
            glyph = {{corner, corner + Vec2(cell)},
                     {Vec2(cursor) / float{TEXTURE_SIZE}, Vec2(cursor + cell) / float{TEXTURE_SIZE}}};
            cursor.x += cell.x;
            shelfHeight = std::max(shelfHeight, cell.y);
        }
    }
    // Frees the bitmap glyph, or the outline if the conversion failed, since only a success
    // replaces `shape`.
    FT_Done_Glyph(shape);
    return glyph;
}
