#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Widget.h"

struct AtlasSprite;

/// A picture of the atlas, stretched over the widget and multiplied by its `Tint`. A picture with a border is sliced
/// in nine; a widget smaller than the border shrinks the border evenly, so that a pill stays round.
class Sprite : public Widget {
public:
    /// The side from which the filled part grows. `Radial` sweeps clockwise from twelve o'clock. `Growing`
    /// draws the whole picture narrower instead of cutting it, so that a bar keeps its round end.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Radial, RadialReverse, Growing };

    explicit Sprite(std::string_view name = {}) { SetSpriteName(name); }

    const std::string& SpriteName() const { return spriteName; }
    /// An empty or unknown name draws nothing.
    void SetSpriteName(std::string_view name);
    /// The size at which the picture was designed; zero without one.
    Vec2 NaturalSize() const;

    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1; NaN gives 0.
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    Fill FillDirection = Fill::FromLeft;
    /// Fits an unsliced picture inside the widget instead of stretching it.
    bool KeepsAspect = false;

    void Draw(const Brush& brush) const override;

private:
    void DrawSlices(const Brush& brush, const Rect& area, const Rect& shown) const;
    void DrawSweep(const Brush& brush, const Rect& area) const;

    std::string spriteName;
    const AtlasSprite* picture = nullptr;
    float fillAmount = 1;
};
