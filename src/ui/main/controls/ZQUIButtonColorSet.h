#pragma once

#include "engine/scene/Component.h"

class Button;
class Sprite;

/// Gives the button on its node one colour for all its states.
class ZQUIButtonColorSet : public Component {
public:
    void SetColors(float red, float green, float blue, float alpha);

    Handle<Button> ButtonForColor;
    Handle<Sprite> SpriteForColor;

    void OnAwake() override;
};
