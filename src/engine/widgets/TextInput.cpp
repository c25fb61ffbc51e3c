/*
 * Edits one line of text while this instance is the shared `focused` one. Typing and backspace go
 * through SetValue like outside calls, so filtering, labels and change notices stay in one place.
 */
#include "engine/widgets/TextInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

namespace {

constexpr double BLINK_SECONDS = 1;
constexpr float CARET_GAP = 4;

bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

} // namespace

void TextInput::SetValue(std::string_view text) {
    std::string kept;
    int characters = 0;
    for (const char byte : text) {
        // Without the cast, bytes of multi-byte characters could compare as negative and be
        // dropped.
        if (static_cast<uint8_t>(byte) < ' ') continue;
        // Tested at lead bytes only, so the limit never splits a character.
        if (StartsCharacter(byte) && ++characters > CharacterLimit) break;
        kept += byte;
    }
    const bool changed = std::exchange(value, kept) != kept;
    if (Display) Display->SetText(value);
    if (Placeholder) Placeholder->SetEnabled(value.empty());
    if (changed) OnChange();
}

void TextInput::OnEnable() {
    focused = this;
}

void TextInput::OnFrame() {
    const bool hasKeyboard = Focused() == this;
    if (Caret && Display) {
        Caret->Alpha = hasKeyboard && std::fmod(Time::Unscaled(), BLINK_SECONDS) < BLINK_SECONDS / 2 ? 1 : 0;
        const Vec3 end(Display->TextRect().Max.x + CARET_GAP, 0, 0);
        Caret->Owner().SetLocalPosition(Display->Owner().LocalPosition() + end);
    }
    if (!hasKeyboard) return;
    if (!Input::TypedText().empty()) SetValue(value + Input::TypedText());
    if (Input::KeyPressed(Key::Backspace) && !value.empty()) {
        size_t last = value.size() - 1;
        while (last > 0 && !StartsCharacter(value[last])) --last;
        SetValue(value.substr(0, last));
    }
    if (Input::KeyPressed(Key::Enter)) OnSubmit();
}

void TextInput::OnDisable() {
    // Another input may have taken the keyboard already and must keep it.
    if (Focused() == this) focused = nullptr;
}
