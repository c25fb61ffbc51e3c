#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

/// Stops game time while it is enabled.
class TimeStopper : public Component {
public:
    void OnEnable() override { Time::Scale = 0; }
    void OnDisable() override { Time::Scale = 1; }
};
