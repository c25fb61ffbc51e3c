/*
 * Holds the default settings of the cameras and a copyable camera pose, as plain data with no
 * behaviour beyond the copy.
 */
#pragma once

#include <string>

#include "flow/camera/ZQCameraBase.h"

/// How an orbiting camera answers the player.
struct ZQSettingsCameraOrbital {
    float sensibilityMouse = 0.8f;
    float sensibilityTouch = 0.15f;
    // Change of distance for one unit of pinch.
    float speedScrool = 20;
    float speedYAxis = 0.5f;
    // The orbital rig clamps each distance it sets between this and maxDistance.
    float minDistance = 5;
    float maxDistance = 50;
    float minAngleY = 0;
    float maxAngleY = 80;
    bool ignoreCollision = false;
    bool rotateWhenClick = false;
    std::string keyToRotate = "mouse 0";
};

struct ZQCameraSetting {
    std::string inputMouseX = "Mouse X";
    std::string inputMouseY = "Mouse Y";
    std::string inputMouseScrollWheel = "Mouse ScrollWheel";
    char cameraSwitchKey = 'C';
    ZQSettingsCameraOrbital orbital;
};

/// A camera's pose. A copy leaves the parent behind.
struct ZQCameraInfo {
    // Has to be spelled out, because declaring the copy constructor suppresses the implicit
    // default one.
    ZQCameraInfo() = default;
    // A new field must be added to this list too, or a copy silently gets its default value.
    ZQCameraInfo(const ZQCameraInfo& other)
        : CameraMode(other.CameraMode),
          Position(other.Position),
          Rotation(other.Rotation),
          IsOrthographic(other.IsOrthographic),
          OrthographicSize(other.OrthographicSize) {}

    Handle<Node> ParentTransform;
    eCameraMode CameraMode = eCameraMode::InGameStatic;
    Vec3 Position{0};
    Quat Rotation = NO_ROTATION;
    bool IsOrthographic = false;
    float OrthographicSize = 3;
};
