#pragma once

#include "engine/scene/Component.h"

class Label;
class Slider;
class TweenPlayer;

/// The launch controls: a power bar that fills over and over until the player fires, and the free level-up.
class UIPenguinLoby : public Component {
public:
    /// Empties the bar and lets it run.
    void Initialize();
    void SetActive(bool value);
    void OnClickLevelUp();
    void OnClickFire();

    Handle<Slider> powerProgressBar;
    /// The power in figures.
    Handle<Label> debugText;
    Handle<Label> levelInfo;
    Handle<TweenPlayer> levelUpSpriteTweener;
    Handle<TweenPlayer> fireSpriteTweener;

    void OnAwake() override;
    void OnStart() override { Initialize(); }
    void OnFrame() override;

private:
    void ShowPower(float share);
    void ShowLevel();

    float MAX_POWER = 0;
    float BAR_SPEED_PER_SECOND = 0;
    float currentPower = 0;
    /// The bar is stopped.
    bool isFire = false;
};
