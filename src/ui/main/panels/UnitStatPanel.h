#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

class IGUnit;

/// Describes one plant or friend.
class UnitStatPanel : public Component {
public:
    void ChangeUIMode(eUIMode mode);
    void SetUnit(IGUnit* unit, std::function<void()> onCloseCallback);
    void SetReleaseUnit();
};
