/*
 * Puts a sprite and a text into a reward icon; the longer SetPreFab also tints the text, while
 * SetDescription changes the text and keeps icon and tint.
 */
#include "ui/lists/rows/UIIconDescription.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

void UIRewardIcon::SetPreFab(std::string_view spriteName, std::string_view text) {
    icon->SetSpriteName(spriteName);
    description->SetText(text);
}

void UIIconDescription::SetPreFab(std::string_view, std::string_view spriteName, std::string_view text, Color color) {
    SetPreFab(spriteName, text);
    description->Tint = color;
}

void UIIconDescription::SetDescription(std::string_view text) {
    description->SetText(text);
}
