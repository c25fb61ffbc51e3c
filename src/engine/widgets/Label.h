#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Widget.h"

/// Text in the colour `Tint`, with inline "[RRGGBB]" and "[-]". It wraps and then shrinks to fit the widget, so it
/// never clips. A side of the widget that is 0 follows the text instead, growing away from the pivot, and takes
/// anchored children along.
class Label : public Widget {
public:
    const std::string& Text() const { return text; }
    /// Setting the same text again costs a comparison.
    void SetText(std::string_view value);

    /// The largest size, in units.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);

    /// What the text takes up as it is shown; right as soon as it is set.
    Vec2 TextSize() const { return Layout().Size(); }
    /// Where that lies in the node's own space.
    Rect TextRect() const;
    Rect LocalRect() const override;

    /// Where the text stands in the widget: (0, 1) is top left.
    Vec2 Alignment{0.5f};
    /// Thickens every stroke by this fraction of the font size on each side.
    float Weight = 0;
    float OutlineWidth = 0;
    Color OutlineColor{0, 0, 0, 1};
    /// False shows tags as they are written. Set it before the text.
    bool ColorTags = true;

    void Draw(const Brush& brush) const override;

private:
    const TextLayout& Layout() const;
    void DrawLetters(const Brush& brush, bool outline) const;

    std::string text;
    float fontSize = 32;
    mutable TextLayout layout;
    mutable std::optional<Vec2> arrangedFor; ///< The size that `layout` fits; nothing when it is stale.
};
