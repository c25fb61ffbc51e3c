#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

class IGUnit;

/// Describes a treasure and pays it out.
class TreasureStatPanel : public Component {
public:
    void ChangeUIMode(eUIMode mode);
    void SetUnit(IGUnit* unit, std::function<void()> onCloseCallback);
    void SetReleaseUnit();
};
