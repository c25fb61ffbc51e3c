#pragma once

#include "engine/scene/Component.h"

class Widget;

/// Moves its widget to the left of its parent's centre by as much as it would reach past the screen's right edge.
class KeepOnScreen : public Component {
public:
    void OnAwake() override;
    void OnLateFrame() override;

private:
    Handle<Widget> widget;
};
