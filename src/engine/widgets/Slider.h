#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Handlers.h"

class Sprite;
class Widget;

/// A value from 0 to 1, shown from left to right across its node's widget. Disabled, it only shows progress.
class Slider : public Control {
public:
    float Value() const { return value; }
    /// Clamped; NaN gives 0.
    void SetValue(float newValue);

    /// Cut to the value; may be null.
    Handle<Sprite> Foreground;
    /// Moved to the value; may be null.
    Handle<Widget> Thumb;
    Handlers<float> OnChange;

    void Press(Vec2 place) override;
    void Drag(Vec2 place, Vec2) override { Press(place); }
    bool KeepsDrags() const override { return true; }

private:
    void Show();

    float value = 0;
};
