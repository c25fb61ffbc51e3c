/*
 * Runs the launch bar and passes its reading to PenguinGameManager. OnFrame moves the bar until a
 * shot is accepted; Initialize or a level-up sets it going again.
 */
#include "minigames/penguin/UIPenguinLoby.h"

#include "data/tables/CommonConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TweenPlayer.h"
#include "minigames/penguin/PenguinGameManager.h"
#include "world/sound/ZQKilnSoundPlayer.h"

void UIPenguinLoby::OnAwake() {
    MAX_POWER = CommonConfig::GetValue<float>(TableEnum_CommonConfig::BarMaximumValue);
    BAR_SPEED_PER_SECOND = CommonConfig::GetValue<float>(TableEnum_CommonConfig::BarSpeedPerSecond);
}

void UIPenguinLoby::Initialize() {
    currentPower = 0;
    isFire = false;
    ShowPower(0);
    ShowLevel();
}

void UIPenguinLoby::SetActive(bool value) {
    Owner().SetActive(value);
    // Runs on hiding as well as on showing, so the bar is empty and unlocked whichever way the
    // panel changes.
    Initialize();
}

void UIPenguinLoby::OnFrame() {
    if (isFire) return;

    // The bar stays full for two frames, which gives a perfect shot a chance.
    if (currentPower > MAX_POWER) {
        // With a maximum of 100 and steps of 3, 99 becomes 102, then exactly 100 here, then 0.
        // This assignment is what lets the equality test below succeed.
        currentPower = MAX_POWER;
    } else if (currentPower == MAX_POWER) {
        currentPower = 0;
    } else {
        currentPower += BAR_SPEED_PER_SECOND * Time::Delta();
    }
    ShowPower(currentPower / MAX_POWER);
}

void UIPenguinLoby::OnClickLevelUp() {
    isFire = false;
    PenguinGameManager::Instance->LevelUp();
    levelUpSpriteTweener->Play();
    ShowLevel();
}

void UIPenguinLoby::OnClickFire() {
    fireSpriteTweener->Play();
    // The shot takes the bar's share of the maximum, not the power in figures. If Fire refuses,
    // isFire stays false and the bar runs on without a sound.
    isFire = PenguinGameManager::Instance->Fire(powerProgressBar->Value());
    if (isFire) ZQKilnSoundPlayer::Instance->PlayFire();
}

void UIPenguinLoby::ShowPower(float share) {
    powerProgressBar->SetValue(share);
    debugText->SetText(Format("{0:0}", MAX_POWER * powerProgressBar->Value()));
}

void UIPenguinLoby::ShowLevel() {
    levelInfo->SetText(Format("{0}", PenguinGameManager::Instance->Level()));
}
