/*
 * Turns the sun about its target in each frame, reads the angle from where it then stands and
 * passes that to the listeners. The world clock is one of them, from OnStart until the component
 * is disabled.
 */
#include "world/environment/OrbitLight.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "world/environment/EnvironmentManager.h"

int OrbitLight::Set(Callback callback) {
    // Keys start at 1, so the initial clockKey of 0 matches no listener.
    eventCall.emplace_back(++lastKey, std::move(callback));
    return lastKey;
}

void OrbitLight::Remove(int key) {
    std::erase_if(eventCall, [&](const auto& listener) { return listener.first == key; });
}

void OrbitLight::OnStart() {
    clockKey = Set([clock = EnvironmentManager::Instance](float angle) { clock->GetTimeToAngle(angle); });
}

void OrbitLight::OnFrame() {
    Rotate_Lookat(target, speed * Time::Delta());
    const Vec3 toTarget = target - directional->Owner().LocalPosition();
    // With the sun 10 above the target, atan2(-10, 0) is -90 degrees, and the minus makes it 90.
    degree = -std::atan2(toTarget.y, toTarget.z) * RAD_TO_DEG;
    // A listener must not call Set or Remove from here, as both alter the list being walked.
    for (const auto& [key, listener] : eventCall) listener(degree);
}

void OrbitLight::Rotate_Lookat(Vec3 rotateTarget, float angle) {
    // A turn that is not finite, as from a time speed of infinity, would leave the sun nowhere for good.
    if (!std::isfinite(angle)) return;
    Node& sun = directional->Owner();
    sun.RotateAround(rotateTarget, RIGHT, angle);
    sun.LookAt(rotateTarget);
}

void OrbitLight::Rotate_AddTime(float minute) {
    Rotate_Lookat(target, minute / EnvironmentManager::ANGLE_BY_MINUTE);
}
