/*
 * Carries one flight from launch through skips to landing as a chain of routines. Velocity is set
 * at the launch and at each skip, physics moves the body in between, and taps add lift. `isFlying`
 * covers the time up to a second after the landing, and the frozen position marks the wait for
 * collection. `Fire` checks only the first, so its caller has to check `IsAfloat` too.
 */
#include "minigames/penguin/Penguin.h"

#include "data/tables/CommonConfig.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/stages/SubSystemManager.h"
#include "minigames/penguin/PenguinUIController.h"
#include "world/effects/EffectManager.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

using UISwitch = PenguinUIController::UISwitch;

constexpr float LAUNCH_ANGLE = 30;
constexpr float LAUNCH_PITCH = 45;
constexpr float GREAT_POWER = 0.9f;
constexpr float POOR_POWER = 0.35f;
constexpr float MIN_TURNING_MOVE = 0.1f;
constexpr float LONGEST_SKIP = 10;
/// Times the number of skips left, in degrees.
constexpr float SKIP_ANGLE = 10;
/// Where the last skip ends.
constexpr float DIVE_Y = -10;
// Half a unit under the surface, at -6.63, so the body sits in the water.
constexpr float FLOATING_Y = Penguin::BOUND_Y - 0.5f;

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

void Splash(Vec3 position) {
    if (EffectManager::Instance) EffectManager::Instance->Play_CrashToWaterSurface(position);
}

} // namespace

void Penguin::OnAwake() {
    rb = Owner().Get<RigidBody>();
    rb->SetEnabled(false);
    PenguinAni = Owner().Get<Animator>();
}

void Penguin::OnStart() {
    startPosition = Owner().Position();
    startForward = Owner().Forward();
    startRotation = Owner().Rotation();
    ActiveTrail(false);
    ZQCameraManager::Instance->SetCamerasParent(ZQCameraManager::FIXED_FOLLOW, FollowSideCam);
    flabPower = CommonConfig::GetValue<float>(TableEnum_CommonConfig::FlapPower);
}

bool Penguin::IsAfloat() const {
    // The freeze doubles as the state: landing sets it and `ResetPosition` clears it.
    return rb->FreezePosition;
}

void Penguin::Fire(float distance, float power) {
    if (isFlying) return;
    // Set before the routine starts, so that a second shot is refused from this moment.
    isFlying = true;
    StartRoutine(Fly(Owner().Position() + Owner().Forward() * distance, power));
}

void Penguin::ResetPosition() {
    rb->SetEnabled(false);
    rb->FreezePosition = rb->FreezeRotation = false;
    Owner().SetPosition(startPosition);
    Owner().SetRotation(startRotation);
}

Vec3 Penguin::GetVelocity(Vec3 currentPos, Vec3 targetPos, float initialAngle) {
    // Height is left out here and enters through the drop below.
    const Vec3 way = Flat(targetPos - currentPos);
    const float distance = glm::length(way);
    // A shot too weak to show in the position would divide zero by zero.
    if (distance == 0) return Vec3(0);

    const float angle = initialAngle * DEG_TO_RAD;
    // How far the target lies below the straight line of the throw. It must be positive, or the
    // root below has no real result. At 45 degrees over 10 level units the drop is 10, and a
    // gravity of 9.81 gives a speed of about 9.9.
    const float drop = distance * std::tan(angle) + currentPos.y - targetPos.y;
    const float speed = std::sqrt(0.5f * glm::length(Physics::GRAVITY) * distance * distance / drop) / std::cos(angle);
    return (UP * std::sin(angle) + way / distance * std::cos(angle)) * speed;
}

Routine Penguin::Fly(Vec3 target, float power) {
    rb->SetEnabled(true);
    rb->Velocity = GetVelocity(Owner().Position(), target, LAUNCH_ANGLE);
    // Only tilts the body. The path is already fixed by the velocity, which leaves at 30 degrees,
    // not 45.
    Owner().Rotate(AngleAxis(LAUNCH_PITCH, RIGHT));
    Splash(Owner().Position());
    ActiveTrail(true);
    // For this second taps do nothing and the height is not tested, which gives the body time to
    // leave the start.
    co_await Seconds(1);

    SpreadWings(power);
    while (Height() > BOUND_Y) {
        SetRotation_Flying();
        Flap();
        co_await NextFrame();
    }
    co_await Skip(power);

    Land();
    co_await Seconds(1);
    isFlying = false;
}

void Penguin::SpreadWings(float power) {
    // Starting from the present position keeps the first turn from being measured from a point of
    // an earlier flight.
    const Vec3 position = prevPos = Owner().Position();
    PenguinAni->SetBool("flying", true);
    PenguinAni->SetBool("walk", false);

    PenguinUIController& panels = *PenguinUIController::Instance;
    panels.ChangeUI(UISwitch::None, true);
    // From 0.9 up the shot earns a star, down from 0.35 a sound of failure, and anything between
    // passes without either.
    if (power >= GREAT_POWER) {
        panels.CreateStarEffect(Camera::Main->WorldToScreenPoint(position));
        if (EffectManager::Instance) EffectManager::Instance->Play_StarInTheSky(position);
        ZQKilnSoundPlayer::Instance->PlayTwinkle();
    } else if (power <= POOR_POWER) {
        ZQKilnSoundPlayer::Instance->PlayMistake();
    }
    panels.ChangeUI(UISwitch::FlyingView, true);

    // A player who has already left keeps the camera of the stage they went to.
    if (SubSystemManager::Instance->NowSystemMode == SubSystemManager::eSubSystem::Penguin) {
        ZQCameraManager::Instance->Attach_PosTo_Penguin();
    }
}

Routine Penguin::Skip(float power) {
    const float most = CommonConfig::GetValue<float>(TableEnum_CommonConfig::MaximumBounding);
    // The fraction is dropped: a maximum of 5 at power 0.7 gives 3 skips, with lengths of 4.2, 2.8
    // and 1.4 and angles of 30, 20 and 10 degrees. A count below 9 keeps the throw under the
    // vertical. At zero the penguin lands at once.
    for (int left = Truncate(most * power); left > 0; --left) {
        const Vec3 position = Owner().Position();
        const float length = static_cast<float>(left) / most * LONGEST_SKIP * power;
        // The direction is the one stored at the start, because the flight has turned the body
        // since.
        rb->Velocity = GetVelocity(position, position + startForward * length, static_cast<float>(left) * SKIP_ANGLE);
        ZQKilnSoundPlayer::Instance->PlayBound();
        Splash(position);
        // The skip begins at or under the surface, so testing the height at once would end it
        // before it rose.
        co_await Seconds(0.5f);

        const bool isLast = left == 1;
        bool isSplashDue = isLast;
        // Earlier skips end at the surface. The last goes on down to the dive depth, and the flag
        // lets the splash sound once on the way.
        while (Height() > (isLast ? DIVE_Y : BOUND_Y)) {
            if (isSplashDue && Height() <= BOUND_Y) {
                isSplashDue = false;
                ZQKilnSoundPlayer::Instance->PlaySplash();
            }
            Flap();
            co_await NextFrame();
        }
    }
}

void Penguin::Land() {
    const Vec3 position = Owner().Position();
    ZQKilnSoundPlayer::Instance->PlayPenguinReward();
    // Only the horizontal distance counts, so the dive adds nothing to the reward.
    PenguinUIController::Instance->InitRewardUI(glm::length(Flat(position - startPosition)));

    // Holds the body against gravity and makes `IsAfloat` true.
    rb->FreezePosition = rb->FreezeRotation = true;
    Owner().SetPosition({position.x, FLOATING_Y, position.z});
    Owner().SetRotation(startRotation);
    PenguinAni->SetBool("flying", false);
    ActiveTrail(false);
}

void Penguin::SetRotation_Flying() {
    const Vec3 position = Owner().Position();
    // Remembers the new position even when the move is too short to turn, so slow frames do not
    // add up to a turn.
    const Vec3 move = position - std::exchange(prevPos, position);
    // A move of zero has no direction to look in, and below this length the old rotation stays.
    if (glm::length(move) > MIN_TURNING_MOVE) Owner().SetRotation(LookRotation(move));
}

void Penguin::Flap() {
    if (!Input::PointerPressed()) return;
    PenguinAni->SetTrigger("flap");
    ZQKilnSoundPlayer::Instance->PlayWings();
    rb->AddForce(UP * flabPower);
}

void Penguin::ActiveTrail(bool flag) {
    for (ParticleSystem* trail : {LeftHandTrail.Get(), RightHandTrail.Get()}) {
        trail->Owner().SetActive(flag);
        trail->Play();
    }
}

float Penguin::Height() const {
    return Owner().Position().y;
}
