#pragma once

#include <memory>
#include <unordered_map>

#include "engine/widgets/Rect.h"

class Texture;

/// The interface's typeface. It measures text apart from any pixel size, so that lines break alike in every window,
/// and keeps the glyphs drawn so far in one texture. Without its file it measures and draws nothing.
class Font {
public:
    /// A glyph is drawn for this many positions within a pixel, which keeps small text evenly spaced.
    static constexpr int PHASES = 3;

    struct Glyph {
        Rect Area; ///< Pixels from the pen, y up.
        Rect Uv;   ///< `Min` is the top left.
    };

    static Font& Default();
    ~Font();

    /// As a fraction of the font size.
    float Advance(char32_t character);

    /// In pixels. `swell` thickens the glyph on all sides, for bold text and outlines.
    const Glyph& Rasterize(char32_t character, float size, float swell, int phase);
    const Texture& Glyphs();
    /// Forgets all glyphs if one found no room; what was drawn with them must then be drawn again.
    bool ClearIfFull();

private:
    struct Face;

    Font();
    Glyph Draw(char32_t character, float size, float swell, int phase);

    std::unique_ptr<Face> face;
    std::unique_ptr<Texture> texture;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, Glyph> glyphs;
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
    bool full = false;
};
