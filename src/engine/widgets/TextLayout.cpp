/*
 * Decodes text into letters once, then breaks them into lines at ever smaller font sizes until the
 * block fits. Advances and line widths are multiples of the font size, so a new attempt only needs
 * the box width divided by the new size. Lines hold indices into the letters and are valid only
 * for the latest Arrange.
 */
#include "engine/widgets/TextLayout.h"

#include <charconv>

#include "engine/widgets/Font.h"

namespace {

constexpr float SHRINK_STEP = 0.95f;
/// Below this share of the wanted size, words are cut rather than shrunk further.
constexpr float WHOLE_WORD_LIMIT = 0.45f;
constexpr float SMALLEST_SIZE = 4;

struct Tag {
    size_t Length = 0;
    std::optional<Color> Opens;
};

// Needs non-empty text. A length of 0 means no tag; a length without a colour means the closing
// tag.
Tag TagAt(std::string_view text) {
    if (text.front() != '[') return {};
    if (text.starts_with("[-]")) return {3, {}};
    uint32_t hex = 0;
    // Where parsing stops tells the digit count: six digits after the bracket end at 7, eight at
    // 9.
    const size_t end = std::from_chars(text.data() + 1, text.data() + text.size(), hex, 16).ptr - text.data();
    if (end == text.size() || text[end] != ']') return {};
    if (end == 7) return {8, Rgb(hex)};
    if (end == 9) return {10, Rgb(hex >> 8, (hex & 0xFF) / 255.0f)};
    return {};
}

/// Takes one character off the front; a damaged sequence reads as "?".
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones of a UTF-8 lead byte give the sequence length: 0xC3 has two, so its low
    // five bits are kept, and a following 0xA9 makes 233.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, so the next call starts with it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

} // namespace

std::string TextLayout::Plain(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const size_t tagLength = TagAt(text).Length;
        if (tagLength == 0) plain += text.front();
        text.remove_prefix(std::max<size_t>(tagLength, 1));
    }
    return plain;
}

void TextLayout::Arrange(std::string_view text, float largestSize, Vec2 box, bool colorTags) {
    Read(text, colorTags);
    for (fontSize = largestSize;; fontSize *= SHRINK_STEP) {
        const bool cutWords = box.y <= 0 || fontSize < largestSize * WHOLE_WORD_LIMIT;
        BreakLines(box.x > 0 ? box.x / fontSize : std::numeric_limits<float>::infinity(), cutWords);
        const Vec2 size = Size();
        const bool fits = (box.x <= 0 || size.x <= box.x) && (box.y <= 0 || size.y <= box.y);
        // The negated comparison also ends the loop for a NaN size. At the smallest size the text
        // is accepted even if it does not fit.
        if (fits || !(fontSize > SMALLEST_SIZE)) return;
    }
}

Vec2 TextLayout::Size() const {
    if (letters.empty()) return {0, 0};
    const float widest = std::ranges::max(lines, {}, &Line::Width).Width;
    return Vec2(widest, 1 + LINE_HEIGHT * (lines.size() - 1)) * fontSize;
}

void TextLayout::Read(std::string_view text, bool colorTags) {
    letters.clear();
    openColors.clear();
    while (!text.empty()) {
        if (const Tag tag = colorTags ? TagAt(text) : Tag{}; tag.Length > 0) {
            if (tag.Opens) {
                openColors.push_back(*tag.Opens);
            } else if (!openColors.empty()) {
                openColors.pop_back();
            }
            text.remove_prefix(tag.Length);
            continue;
        }
        const char32_t character = TakeCharacter(text);
        if (character < ' ' && character != '\n') continue;
        const float advance = character == '\n' ? 0 : Font::Default().Advance(character);
        letters.push_back({character, advance, openColors.empty() ? std::nullopt : std::optional(openColors.back())});
    }
}

void TextLayout::BreakLines(float width, bool cutWords) {
    lines.clear();
    Line line{0, 0, 0};
    Line beforeSpace = line;
    for (size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        // A line takes at least one letter however narrow the width is, and spaces may hang over
        // the end.
        const bool overflows = letter.Character != ' ' && i > line.First && line.Width + letter.Advance > width;
        if (letter.Character == '\n') {
            lines.push_back(line);
        } else if (overflows && beforeSpace.End > line.First) {
            lines.push_back(beforeSpace);
            // Goes back to the space, which is dropped, and reads the word again on the next line.
            // With advances of 1 and a width of 4, "ab cd" overflows at "d" and resumes at "c".
            i = beforeSpace.End;
        } else if (overflows && cutWords) {
            lines.push_back(line);
            // The next line starts at i + 1, so stepping back makes it begin with this letter.
            --i;
        } else {
            if (letter.Character == ' ') beforeSpace = line;
            line = {line.First, i + 1, line.Width + letter.Advance};
            continue;
        }
        beforeSpace = line = {i + 1, i + 1, 0};
    }
    lines.push_back(line);
}
