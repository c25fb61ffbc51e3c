#include "engine/widgets/Label.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Screen.h"
#include "engine/widgets/Brush.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Font.h"

namespace {

/// From the top of a line to its baseline, as a fraction of the font size: it centres capitals and Hangul.
constexpr float BASELINE = 0.86f;
/// How far the outline hangs below the letters, as a fraction of its width.
constexpr float OUTLINE_DROP = 0.3f;

/// The scale at which to draw glyphs for a label that is shown at `zoom`. It moves in coarse steps, so that a tween
/// stretches the glyphs it has rather than drawing new ones in every frame.
float SteppedZoom(float zoom) {
    return zoom > 0.6f && zoom < 1.3f ? 1 : std::exp2(std::ceil(std::log2(Clamp(zoom, 0.5f, 4))));
}

} // namespace

void Label::SetText(std::string_view value) {
    if (value == text) return;
    text = value;
    arrangedFor.reset();
    if (Width() <= 0 || Height() <= 0) ApplyAnchorsBelow(Owner());
}

void Label::SetFontSize(float value) {
    if (std::exchange(fontSize, value) != value) arrangedFor.reset();
}

Rect Label::TextRect() const {
    const Vec2 corner = LocalRect().At(Alignment) - TextSize() * Alignment;
    return {corner, corner + TextSize()};
}

Rect Label::LocalRect() const {
    const Vec2 extent(Width() > 0 ? Width() : TextSize().x, Height() > 0 ? Height() : TextSize().y);
    return {-Pivot() * extent, (1.0f - Pivot()) * extent};
}

const TextLayout& Label::Layout() const {
    if (arrangedFor != Size()) layout.Arrange(text, fontSize, Size(), ColorTags);
    arrangedFor = Size();
    return layout;
}

void Label::Draw(const Brush& brush) const {
    if (OutlineWidth > 0) DrawLetters(brush, true);
    DrawLetters(brush, false);
}

void Label::DrawLetters(const Brush& brush, bool outline) const {
    const float size = Layout().FontSize();
    const float windowScale = Screen::Picture().Size.y / Canvas::HEIGHT;
    const float pixelsPerUnit = windowScale * SteppedZoom(glm::length(Vec2(brush.ToWindow[1])) / windowScale);
    const float outlinePixels = outline ? OutlineWidth * size / fontSize * pixelsPerUnit : 0;
    const float swell = Weight * size * pixelsPerUnit + outlinePixels;

    // Glyphs are placed in their own pixels, which for an unscaled label are lined up with the window's.
    Brush pen{brush.Target, glm::scale(brush.ToWindow, Vec3(1 / pixelsPerUnit)), brush.Alpha * Tint.a};
    pen.ToWindow[3] = glm::round(pen.ToWindow[3]);
    // The outline lies under the letters too and would grey them as they fade, so they fade later than it.
    if (OutlineWidth > 0 && !outline) pen.Alpha *= 2 - pen.Alpha;

    const Rect area = TextRect();
    float baseline = area.Max.y - size * BASELINE;
    for (const TextLayout::Line& line : layout.Lines()) {
        float x = (area.Min.x + (area.Size().x - line.Width * size) * Alignment.x) * pixelsPerUnit;
        const float y = std::round(baseline * pixelsPerUnit) - outlinePixels * OUTLINE_DROP;
        for (size_t i = line.First; i < line.End; ++i) {
            const TextLayout::Letter& letter = layout.Letters()[i];
            const Vec2 origin(std::floor(x), y);
            const int phase = std::min(static_cast<int>((x - origin.x) * Font::PHASES), Font::PHASES - 1);
            x += letter.Advance * size * pixelsPerUnit;
            if (letter.Character == ' ') continue;
            const auto& glyph = Font::Default().Rasterize(letter.Character, size * pixelsPerUnit, swell, phase);
            const Color color = outline ? OutlineColor : letter.Ink.value_or(Color(Vec3(Tint), 1));
            pen.Paint(Overlay::Fill::Glyph, {glyph.Area.Min + origin, glyph.Area.Max + origin}, glyph.Uv, color);
        }
        baseline -= size * TextLayout::LINE_HEIGHT;
    }
}
