#pragma once

#include <functional>

#include "flow/camera/ZQCameraBase.h"

/// Travels to a fixed pose and stays there.
class ZQCameraStatic : public ZQCameraBase {
public:
    using DelSwitch = std::function<void(bool active)>;

    void MoveToCamera(Node* targetObject, const Node& prevCameraTransform, Camera& kilnCamera);
    void Process_NowSelected() override;

    /// Runs once, with true, on arrival.
    DelSwitch UISwitchChain;
};
