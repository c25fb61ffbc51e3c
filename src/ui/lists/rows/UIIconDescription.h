#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

/// A reward's icon with a text, for a scene to fill.
class UIRewardIcon : public Component {
public:
    void SetPreFab(std::string_view spriteName, std::string_view text);

    Handle<Sprite> icon;
    Handle<Label> description;
};

/// The same with a text that can be coloured and changed by itself.
class UIIconDescription : public UIRewardIcon {
public:
    using UIRewardIcon::SetPreFab;
    /// All sprites share one atlas, so every `atlasPath` leads to it.
    void SetPreFab(std::string_view atlasPath, std::string_view spriteName, std::string_view text, Color color);
    void SetDescription(std::string_view text);
};
