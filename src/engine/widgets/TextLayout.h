#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// Breaks UTF-8 text into lines and sizes it to fit a box. Lines break at spaces, in Korean too; a word is cut only
/// when the box may grow downwards, or when shrinking would make it unreadable. "[RRGGBB]" and "[RRGGBBAA]" start a
/// colour, which "[-]" or the text's end closes. It keeps its memory from one text to the next.
class TextLayout {
public:
    /// From one baseline to the next, as a multiple of the font size.
    static constexpr float LINE_HEIGHT = 1.3f;

    struct Letter {
        char32_t Character;
        float Advance;            ///< As a fraction of the font size.
        std::optional<Color> Ink; ///< Its inline colour.
    };
    struct Line {
        size_t First;
        size_t End;
        float Width; ///< As a multiple of the font size.
    };

    /// The text as it reads, without colour tags.
    static std::string Plain(std::string_view text);

    /// A side of `box` that is 0 sets no limit.
    void Arrange(std::string_view text, float largestSize, Vec2 box, bool colorTags = true);

    const std::vector<Letter>& Letters() const { return letters; }
    const std::vector<Line>& Lines() const { return lines; }
    float FontSize() const { return fontSize; }
    Vec2 Size() const;

private:
    void Read(std::string_view text, bool colorTags);
    void BreakLines(float width, bool cutWords);

    std::vector<Letter> letters;
    std::vector<Line> lines;
    std::vector<Color> openColors;
    float fontSize = 0;
};
