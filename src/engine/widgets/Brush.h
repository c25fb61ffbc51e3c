#pragma once

#include "engine/render/Overlay.h"
#include "engine/widgets/Rect.h"

/// How a widget is to be drawn, with everything that its ancestors add.
struct Brush {
    Vec2 Project(Vec2 point) const { return ToWindow * Vec4(point, 0, 1); }

    /// `uv.Min` lands on the top left of `area`.
    void Paint(Overlay::Fill fill, const Rect& area, const Rect& uv, Color color) const {
        color.a *= Alpha;
        Target.AddQuad(fill, {{{Project(area.Min), uv.At({0, 1}), color},
                               {Project(area.At({1, 0})), uv.Max, color},
                               {Project(area.Max), uv.At({1, 0}), color},
                               {Project(area.At({0, 1})), uv.Min, color}}});
    }

    Overlay& Target;
    Mat4 ToWindow; ///< From the widget's own space to window pixels.
    float Alpha;
};
