#pragma once

#include "engine/scene/Component.h"
#include "world/sound/ZQKilnSoundPlayer.h"

class Sprite;

/// A tab that only sounds its click.
class UI_Tab_Flowers : public Component {
public:
    void OnClick() { ZQKilnSoundPlayer::Instance->PlayMenuClick(); }

    Handle<Sprite> TabBG;
};
