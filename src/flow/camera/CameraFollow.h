#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Keeps its node at the current rig's pose, moved by `offset` along its own axes.
class CameraFollow : public Component {
public:
    Handle<Node> mainCamera;
    Vec3 offset{0};

    void OnFixedStep() override;
};

/// Marks a node as a camera's, and does nothing.
class ICamera : public Component {};
