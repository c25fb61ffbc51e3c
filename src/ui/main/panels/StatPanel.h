#pragma once

#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

/// The garden's production and abilities in figures.
class StatPanel : public Component {
public:
    void ChangeUIMode(eUIMode mode);
};
