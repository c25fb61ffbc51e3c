#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Widget;

/// A hand that points wherever the running step is waiting to be touched.
class UI_TutorialFinger : public Component {
public:
    /// Points up, with its tip on its node.
    Handle<Widget> Hand;

    void OnLateFrame() override;
    void OnDisable() override;

private:
    void PointAt(Vec2 spot);
};
