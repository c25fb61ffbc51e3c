#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Makes the widget on its node answer touches, unless it is disabled. Places are in interface units.
class Control : public Component {
public:
    virtual void Hover(bool /*over*/) {}
    virtual void Press(Vec2 /*place*/) {}
    virtual void Drag(Vec2 /*place*/, Vec2 /*delta*/) {}
    /// Ends every press. `clicked` when the finger lifted on the control and no list had taken the touch over.
    virtual void Release(bool /*clicked*/) {}

    /// Whether a drag stays with it rather than scrolling the list around it.
    virtual bool KeepsDrags() const { return false; }
};
