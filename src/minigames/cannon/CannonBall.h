#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class RigidBody;
class ZQInput_InGame_PenguinFly;

/// Tapped to begin, aimed for three seconds, charged for three and a half and shot. It lands at height 0, logs its
/// distance and returns. The scene gives it a rigid body, a selectable collider and something solid to rest on.
class CannonBall : public Component {
public:
    NAMED_MEMBER_ENUM(State, Ready, Angle, Power, Fly, Result, Max);

    void CheckInput();
    /// Pushes the ball along its own up direction for one fixed step.
    void Fire(float force);
    /// Shows the message for a moment and then counts down to 1.
    Routine SetUI(std::string message, int seconds);

    Handle<ZQInput_InGame_PenguinFly> inputSystem;
    State gameState = State::Ready;
    /// The aimed pitch, in degrees.
    float resultAngle = 0;
    float power = 0;
    float flightDistance = 0;
    Vec2 mousePoint{0};

    void OnAwake() override;
    void OnStart() override;
    void OnFrame() override { CheckInput(); }

private:
    void BecomeReady();
    void BeginCountdown(State state);
    void Aim();
    void Charge();
    void Travel();
    void Land();
    void Freeze(bool isFrozen);
    bool IsTapped() const;
    bool HasLasted(double milliseconds) const;

    Handle<RigidBody> rigidBody;
    /// When the current state began, in UTC.
    DateTime checkTime;
    Vec3 startPosition{0};
    Quat startRotation = NO_ROTATION;
    float startEulerAnglesY = 0;
    /// A shot is in the air.
    bool isStart = false;
};
