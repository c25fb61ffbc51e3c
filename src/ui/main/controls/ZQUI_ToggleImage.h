#pragma once

#include "engine/scene/Component.h"

class Sprite;

/// Shows one of two pictures.
class ZQUI_ToggleImage : public Component {
public:
    enum class eOpenState { Opened, Closed };

    /// Gives the new state.
    eOpenState Toggle();
    void Refresh();

    Handle<Sprite> OpenedImage;
    Handle<Sprite> CloseddImage;
    Handle<Sprite> NowImage;
    eOpenState NowState = eOpenState::Opened;

    void OnAwake() override { Refresh(); }
};
