#pragma once

#include <string_view>

#include "engine/widgets/Control.h"
#include "engine/widgets/Handlers.h"

class Widget;

/// Takes presses on its node's widget, which squashes under the finger and springs back. Dimmed by alpha it still
/// takes them; disabled with `SetEnabled` it does not.
class Button : public Control {
public:
    /// Runs the handlers as a click does.
    virtual void Click() { OnClick(); }
    bool IsPressed() const { return pressed; }
    /// Changes the picture of `TintTarget`, or else of its own node.
    void SetNormalSprite(std::string_view name);

    Handlers<> OnClick;
    Handlers<> OnPress;
    Handlers<> OnRelease;
    Handlers<Vec2> OnDrag; ///< With the movement in units.

    /// How far it gives under a finger, in units; 0 for a backdrop.
    float SquashDepth = 8;
    /// Takes the colour of the button's state whenever that changes; may be null.
    Handle<Widget> TintTarget;
    Color NormalColor{1};
    Color HoverColor{1};
    Color PressedColor{0.9f, 0.88f, 0.86f, 1};
    Color DisabledColor{1};

    void Hover(bool over) override;
    void Press(Vec2 place) override;
    void Drag(Vec2 place, Vec2 delta) override;
    void Release(bool clicked) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState();
    Routine Spring(float goal);

    bool pressed = false;
    bool hovered = false;
    float depth = 0; ///< 1 is fully pressed; the spring overshoots below 0.
};
