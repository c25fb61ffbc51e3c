/*
 * Runs one routine at a time that pulls the target towards a swaying point around its starting
 * position, then puts it back there.
 */
#include "world/effects/PeriodicShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void PeriodicShake::PlayShake() {
    if (!IsLive()) return;
    shaking.Stop();
    shaking = StartRoutine(Shake());
}

void PeriodicShake::OnFixedStep() {
    if (std::exchange(test, false)) PlayShake();
}

Routine PeriodicShake::Shake() {
    const Vec3 phases{Random::Range(-50.0f, 50.0f), Random::Range(-10.0f, 10.0f), Random::Range(-1.0f, 1.0f)};
    const Vec3 origin = target->Position();
    for (float elapsed = 0; elapsed < TotalPlayTimeSec;) {
        elapsed += Time::Delta();
        const float progress = elapsed / duration;
        // Full sway for the first three quarters, then a linear fade: progress 0.75 gives 1, 0.875
        // gives 0.5, and 1 or more gives 0.
        const float damping = 1 - Clamp01(4 * progress - 3);
        const Vec3 angles = phases + progress * speed;
        const Vec3 offset = Vec3(std::sin(angles.x), std::cos(angles.y), std::cos(angles.z)) * magnitude * damping;
        // Moving part of the way from the current position makes the target trail the sway
        // smoothly.
        target->SetPosition(Lerp(target->Position(), origin + offset, Time::Delta() * LerpScale));
        co_await NextFrame();
    }
    target->SetPosition(origin);
}
