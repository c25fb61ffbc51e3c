#pragma once

#include "engine/widgets/Widget.h"

/// Shows the 3D models under its node, lit, at its own place in the drawing order and inside its parents' clip. They
/// are seen along +z without perspective, and one unit of their space is one interface unit.
class ModelView : public Widget {
public:
    /// Scales and centres the models, as they are drawn, to fill the widget; their nodes are left alone.
    bool FitsModels = true;
    /// The camera's turn about the models: the default looks from a little above at a model that faces +z.
    float Yaw = 205;
    float Pitch = 15;

    void Draw(const Brush& brush) const override;
};
