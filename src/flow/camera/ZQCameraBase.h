#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Camera;

NAMED_ENUM(eCameraMode, FreeFly, Top, InGameStatic, InGameFollowOrbital, InGameFollowFixed, InGameTargetedFixed,
           InGameClicker, Max);

/// A camera rig: a node under which the scene's one camera can hang, and a way of moving it. Only the manager's
/// current rig moves.
class ZQCameraBase : public Component {
public:
    virtual float GetZoom() const { return ZoomFactor; }
    /// This frame's movement, after everything else has moved.
    virtual void Process_NowSelected() {}
    virtual float GetXOrbitAngle() const { return 0; }
    virtual float GetYOrbitAngle() const { return 0; }
    virtual std::string GetCameraTargetName() const { return {}; }

    /// Takes one full turn off an angle beyond 360 either way, then clamps it.
    static float ClampAngle(float angle, float min, float max);
    /// The frame's step, at most 0.01 s.
    static float GetDeltaTime();
    void Process_LeftShiftSpeedUp();
    void Process_Background() {}

    // Free flight: one frame's worth of each movement.
    void Move_Forward(float value);
    void Move_Backward();
    void Move_SideStep(float value);
    void Move_Left() { Move_SideStep(-1); }
    void Move_Right() { Move_SideStep(1); }
    void Move_WorldUp() { Move(UP); }
    void Move_WorldDown() { Move(-UP); }
    void Move_SelfUp();
    void Move_SelfDown();
    void RotateLeftRight(float value);
    void RotateX(float value);
    void ResizeIso(float value);

    int Index = 0;
    Vec3 MousePosPrev{0};
    Vec3 MousePosDelta{0};
    float MoveSpeed = 0;
    float RotationSpeed = 0; ///< Degrees a second.
    float BasicMoveSpeed = 0;
    float FastMoveSpeed = 0;
    /// This frame's pinch.
    float ZoomFactor = 0;
    /// What the rig looks at, travels to or hangs under.
    Handle<Node> TargetTransform;
    Handle<Node> PrevTargetTransform;
    eCameraMode CameraMode = eCameraMode::FreeFly;
    bool IsOrthographic = false;
    float OrthographicSize = 3;
    Handle<Camera> KilnCamera;
    bool IsMoving = false;
    float timeScaleSpeed = 1;
    float LerpSpeedFactorPos = 5;
    float LerpSpeedFactorRot = 5;

protected:
    void HangCamera(Camera& kilnCamera);
    /// Takes the camera over where the previous rig left it, so that the picture does not jump.
    void TakeOver(Camera& kilnCamera, const Node& prevCameraTransform);
    /// The frame's game time, less what a time scale above 1 has added to it.
    float TamedDelta();

private:
    void Move(Vec3 direction);
};
