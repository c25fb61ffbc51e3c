#pragma once

#include "engine/scene/Node.h"

/// A seat for the camera beside a flying target, level however that tumbles. While empty it waits where the camera
/// is, so that a camera which takes it swoops after the target instead of cutting to it.
class ChaseMount : public Component {
public:
    Handle<Node> Target;
    /// From the target, in world axes.
    Vec3 Offset{0};
    Quat Facing = NO_ROTATION;
    /// It follows the target no lower than this.
    float Floor = 0;

    void OnLateFrame() override;

private:
    /// In the seat's own axes, which keeps the target in view while the seat turns.
    Vec3 currentOffset{0};
};
