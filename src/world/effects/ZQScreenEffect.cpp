/*
 * Picks a backdrop material and raises its alpha from a routine that runs frame by frame.
 * GameClear starts the routine and IsActive keeps it going, so Reset can end it early.
 */
#include "world/effects/ZQScreenEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Drawable.h"

namespace {

constexpr double FLASH_SECONDS = 1.5;

} // namespace

void ZQScreenEffect::OnAwake() {
    BGObject->SetActive(true);
    IsActive = false;
}

void ZQScreenEffect::GameClear() {
    if (BGMaterials.empty()) return;
    BGMaterialForAlpha = BGMaterials[Random::Range(0, static_cast<int>(BGMaterials.size()) - 1)];
    if (auto* backdrop = BGObject->Get<Drawable>()) backdrop->SetSharedMaterial(BGMaterialForAlpha);
    // Set before the routine starts, since Flash ends at once when it finds this false.
    IsActive = true;
    StartRoutine(Flash());
}

void ZQScreenEffect::Reset() {
    Log::Info("Screen Effect Reset\n");
    IsActive = false;
    SetAlpha(0);
}

Routine ZQScreenEffect::Flash() {
    const double start = Time::Now();
    while (IsActive && Time::Now() - start < FLASH_SECONDS) {
        // Elapsed seconds serve as the alpha: 0.4 after 0.4 seconds, then 1 from the first second
        // until 1.5.
        SetAlpha(Clamp01(static_cast<float>(Time::Now() - start)));
        co_await NextFrame();
    }
    IsActive = false;
    Log::Info("Light transition complete");
}

void ZQScreenEffect::SetAlpha(float alpha) {
    BGColor = {1, 1, 1, alpha};
    if (BGMaterialForAlpha) BGMaterialForAlpha->SetColor("_Color", BGColor);
}
