#pragma once

#include "engine/scene/Component.h"

/// The base of a stage's controller.
class SubSystem : public Component {
public:
    virtual void Initialize() {}
    /// True when `flag` is a change. Storing it in `IsActiveSystem` is left to the overrides.
    virtual bool ActiveSystem(bool flag);

    bool IsActiveSystem = false;
};
