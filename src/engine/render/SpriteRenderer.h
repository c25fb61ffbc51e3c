#pragma once

#include "engine/render/Drawable.h"

class Texture;

/// An unlit picture in the world that always faces the camera, scaled with its node.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() : Drawable(Materials::PARTICLE) {}

    void Submit(DrawList& list) const override;

    /// Must outlive the component; with none nothing is drawn.
    const ::Texture* Texture = nullptr;
    /// The picture's top left and bottom right corners in the texture.
    Vec2 UvMin{0};
    Vec2 UvMax{1};
    Vec2 Size{1};
    /// The point of the picture that lies on the node, from its bottom left (0, 0) to its top right (1, 1).
    Vec2 Pivot{0.5f};
    ::Color Color{1};
    /// Shows through whatever stands in front of it.
    bool OnTop = false;
};
