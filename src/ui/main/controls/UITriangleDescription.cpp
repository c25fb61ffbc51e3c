/*
 * Writes two texts and an icon name to their widgets; SetDescription sets all three, using the two
 * text setters.
 */
#include "ui/main/controls/UITriangleDescription.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

void UITriangleDescription::SetTopDescription(std::string_view text) {
    topDescription->SetText(text);
}

void UITriangleDescription::SetRightBottomDescription(std::string_view text) {
    rightBottomDescription->SetText(text);
}

void UITriangleDescription::SetDescription(std::string_view top, std::string_view spriteName,
                                           std::string_view rightBottom) {
    SetTopDescription(top);
    SetRightBottomDescription(rightBottom);
    leftBottomIcon->SetSpriteName(spriteName);
    // Set on every call, so that an icon hidden by an empty name returns with the next name given.
    leftBottomIcon->Owner().SetActive(!spriteName.empty());
}
