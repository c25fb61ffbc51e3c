/*
 * Runs the cannon toy as a state machine that is polled every frame. Taps start a round and clear
 * its result, the clock ends aiming and charging, and reaching height 0 ends the flight. The
 * countdown routine only writes text; the states change by the time passed since `checkTime`, so
 * the two durations have to be kept in step by hand.
 */
#include "minigames/cannon/CannonBall.h"

#include "economy/rewards/GameLogHistoryInfo.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "flow/game/ZQGameManager.h"
#include "flow/input/PickingRay.h"
#include "minigames/cannon/CannonManager.h"
#include "minigames/penguin/ZQInput_InGame_PenguinFly.h"

namespace {

// The countdown writes its last number after 2.5 seconds, so the aiming routine has nothing left
// to write when charging puts up its own message at 3.
constexpr double AIM_MILLISECONDS = 3000;
constexpr double CHARGE_MILLISECONDS = 3500;
constexpr int COUNTDOWN_SECONDS = 3;
/// Degrees a second by which an aim that is let go sinks.
constexpr float AIM_DECAY = 10;
constexpr float POWER_PER_FRAME = 40;
constexpr float BRAKING_FORCE = 10;

void Show(std::string_view text) {
    CannonManager::Instance->cannonInfoUI->SetText(text);
}

} // namespace

void CannonBall::OnAwake() {
    rigidBody = Owner().Get<RigidBody>();
}

void CannonBall::OnStart() {
    startPosition = Owner().Position();
    startRotation = Owner().Rotation();
    startEulerAnglesY = EulerAngles(startRotation).y;
    BecomeReady();
}

void CannonBall::CheckInput() {
    switch (gameState) {
        case State::Ready:
            // Charging only ever adds to the power, so the last round's sum has to be cleared
            // before the next.
            power = 0;
            if (IsTapped()) BeginCountdown(State::Angle);
            break;
        case State::Angle: Aim(); break;
        case State::Power: Charge(); break;
        case State::Fly: Travel(); break;
        case State::Result:
            // Lifts the freeze that the landing set, so that the ball can be shot again.
            Freeze(false);
            if (IsTapped()) BecomeReady();
            break;
        case State::Max: break;
    }
}

void CannonBall::BecomeReady() {
    gameState = State::Ready;
    Show("Ready");
}

void CannonBall::BeginCountdown(State state) {
    gameState = state;
    checkTime = Time::UtcNow();
    StartRoutine(SetUI(std::string(EnumName(state)), COUNTDOWN_SECONDS));
}

Routine CannonBall::SetUI(std::string message, int seconds) {
    Show(message);
    co_await RealSeconds(0.5f);
    for (int left = seconds; left > 0; --left) {
        Show(Format("{0}", left));
        co_await RealSeconds(1);
    }
}

void CannonBall::Aim() {
    if (inputSystem->IsClicked()) {
        mousePoint = Input::PointerPosition();
        // The angle is taken from the origin of the pointer's coordinates, so equal x and y give
        // 45 degrees.
        resultAngle = std::abs(std::atan2(mousePoint.y, mousePoint.x)) * RAD_TO_DEG;
    } else {
        // An aim of 45 degrees that is let go for one second sinks to 35.
        resultAngle = MoveTowards(resultAngle, 0, AIM_DECAY * Time::Delta());
    }
    Owner().SetRotation(Euler(resultAngle, startEulerAnglesY, 0));
    // This also restarts the clock, so charging is timed from here.
    if (HasLasted(AIM_MILLISECONDS)) BeginCountdown(State::Power);
}

void CannonBall::Charge() {
    if (inputSystem->IsClicked()) power += POWER_PER_FRAME;
    if (!HasLasted(CHARGE_MILLISECONDS)) return;

    gameState = State::Fly;
    checkTime = Time::UtcNow();
    Fire(power);
    Show("");
}

void CannonBall::Fire(float force) {
    isStart = true;
    rigidBody->AddForce(Owner().Up() * force);
}

void CannonBall::Travel() {
    // Each release of the button during the flight gives one push against the ball's forward
    // direction.
    if (inputSystem->IsMouseButtonUp()) rigidBody->AddForce(Owner().Forward() * -BRAKING_FORCE);
    // The start has to lie above height 0, or a shot could count as landed before it has risen.
    if (isStart && Owner().Position().y <= 0) Land();
}

void CannonBall::Land() {
    Log::Info("in if...");
    isStart = false;
    // Read before the ball is put back, since the distance depends on where it came down.
    const Vec3 position = Owner().Position();
    flightDistance = glm::distance(Vec3(position.x, 0, position.z), startPosition);
    // The log gets whole units, while the label gets the distance as measured: 12.7 is logged as
    // 12.
    ZQGameManager::Instance->AddPlayLog(
        {GameLogHistoryInfo::HistoryType::Text, "", "log_cannon_dist", std::trunc(flightDistance), 0}, false);
    Show(Format("{0}", flightDistance));

    Owner().SetPosition(startPosition);
    Owner().SetRotation(startRotation);
    Freeze(true);
    // The freeze lasts a single frame, which need not hold the fixed step that would stop the ball.
    rigidBody->Velocity = rigidBody->AngularVelocity = Vec3(0);
    gameState = State::Result;
}

void CannonBall::Freeze(bool isFrozen) {
    rigidBody->FreezePosition = rigidBody->FreezeRotation = isFrozen;
}

bool CannonBall::IsTapped() const {
    // A tap counts on release and only if the ball is what the ray meets first, so a press may
    // have begun elsewhere.
    return inputSystem->IsMouseButtonUp() &&
           PickingRay().Cast(Input::PointerPosition(), PickingRay::SELECTABLE_LAYER) == &Owner();
}

bool CannonBall::HasLasted(double milliseconds) const {
    // Measured by the clock and not by game time, like the countdown's real seconds, so slowing
    // the game does not stretch a state.
    return (Time::UtcNow() - checkTime).TotalMilliseconds() >= milliseconds;
}
