#pragma once

#include "engine/scene/Component.h"
#include "flow/stages/LookAround.h"

class Button;

/// The button that tours the garden's areas. It shows the one in view.
class UIZoneShortCut : public Component {
public:
    void SetZoneIcon(LookAround::eArea area);

    Handle<Button> IconSprite;
};
