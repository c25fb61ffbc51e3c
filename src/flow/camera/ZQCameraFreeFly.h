#pragma once

#include "flow/camera/ZQCameraBase.h"

/// The developer's rig. WASD and the arrows move it, Q and E sink and lift it, F, H, T and G turn it.
class ZQCameraFreeFly : public ZQCameraBase {
public:
    void Process_NowSelected() override;
};
