#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// A heading over an icon and a second text.
class UITriangleDescription : public Component {
public:
    void SetTopDescription(std::string_view text);
    void SetRightBottomDescription(std::string_view text);
    /// An empty sprite name hides the icon.
    void SetDescription(std::string_view top, std::string_view spriteName, std::string_view rightBottom);

    Handle<Label> topDescription;
    Handle<Sprite> leftBottomIcon;
    Handle<Label> rightBottomDescription;
};
