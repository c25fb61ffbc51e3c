#pragma once

#include "engine/scene/Component.h"

class Sprite;

/// A black curtain for a scene's own events. Fading out darkens the screen, and fading in clears it.
class ZQFadeOut : public Component {
public:
    enum class eFadeOutMode { Normal, FadeOut, Fade, FadeIn };

    /// A time of 0 takes one second.
    void DoFadeOut(float fadeInOutTime) { Begin(eFadeOutMode::FadeOut, fadeInOutTime); }
    void DoFadeIn(float fadeInOutTime) { Begin(eFadeOutMode::FadeIn, fadeInOutTime); }
    void DoClearCurtain() { SetAlpha(0); }
    void DoBlackCurtain() { SetAlpha(1); }

    eFadeOutMode FadeOutMode = eFadeOutMode::Normal;
    Handle<Sprite> BlackCurtain;
    /// Alpha a second.
    float FadeInOutSpeed = 1;

protected:
    void OnAwake() override { DoClearCurtain(); }
    void OnFixedStep() override;

private:
    void Begin(eFadeOutMode mode, float seconds);
    void SetAlpha(float alpha);
};
