#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Control.h"
#include "engine/widgets/Handlers.h"

class Label;
class Widget;

/// One line that the player types. It has the keyboard from when it appears or is pressed until another takes it.
class TextInput : public Control {
public:
    const std::string& Value() const { return value; }
    /// Drops control characters and whatever is beyond the limit.
    void SetValue(std::string_view text);

    /// The one that has the keyboard, or null.
    static TextInput* Focused() { return focused; }

    Handle<Label> Display;
    /// Shown while the value is empty; may be null.
    Handle<Label> Placeholder;
    /// A sibling of `Display` that blinks after the text; may be null.
    Handle<Widget> Caret;
    int CharacterLimit = 32;

    Handlers<> OnChange;
    Handlers<> OnSubmit;

    void Press(Vec2) override { focused = this; }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    static inline Handle<TextInput> focused;

    std::string value;
};
