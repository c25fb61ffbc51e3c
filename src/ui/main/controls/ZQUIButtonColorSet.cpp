/*
 * Paints a button in one colour by writing it to the four state colours and to the sprite's
 * present tint, through the handles that OnAwake fills from its own node.
 */
#include "ui/main/controls/ZQUIButtonColorSet.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"

void ZQUIButtonColorSet::OnAwake() {
    ButtonForColor = Owner().Get<Button>();
    SpriteForColor = Owner().Get<Sprite>();
}

void ZQUIButtonColorSet::SetColors(float red, float green, float blue, float alpha) {
    const Color color(red, green, blue, alpha);
    Button& button = *ButtonForColor;
    button.NormalColor = button.HoverColor = button.PressedColor = button.DisabledColor = color;
    SpriteForColor->Tint = color;
}
