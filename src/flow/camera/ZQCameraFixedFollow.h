#pragma once

#include "flow/camera/ZQCameraBase.h"

/// Rides on its target, as that node's child.
class ZQCameraFixedFollow : public ZQCameraBase {
public:
    void SetKilnCamera(Camera& kilnCamera);
};
