/*
 * Moves the curtain's alpha a little each fixed step in the direction of the current mode.
 */
#include "world/effects/ZQFadeOut.h"

#include "engine/core/Time.h"
#include "engine/widgets/Sprite.h"

void ZQFadeOut::Begin(eFadeOutMode mode, float seconds) {
    FadeOutMode = mode;
    // Two seconds give a speed of 0.5.
    FadeInOutSpeed = seconds == 0 ? 1 : 1 / seconds;
}

void ZQFadeOut::OnFixedStep() {
    const float step = Time::Delta() * FadeInOutSpeed;
    if (FadeOutMode == eFadeOutMode::FadeIn) SetAlpha(BlackCurtain->Alpha - step);
    if (FadeOutMode == eFadeOutMode::FadeOut) SetAlpha(BlackCurtain->Alpha + step);
}

void ZQFadeOut::SetAlpha(float alpha) {
    // The mode stays set after a fade, so this clamp holds the end value.
    BlackCurtain->Alpha = Clamp01(alpha);
}
