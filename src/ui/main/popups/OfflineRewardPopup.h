#pragma once

#include <functional>

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class Sprite;
class TweenPlayer;

/// Pays what the garden made while the player was away, multiplied if they watch a video.
class OfflineRewardPopup : public Component {
public:
    /// Fills it; the caller activates it. Ignored while it is open.
    void Show(Enum_UserPropertyType rewardType, double rewardValue, std::function<void(double)> rewardCallback,
              std::function<void()> closeCallback);
    void OnClickOK();
    void OnClickConfirm();
    void OnClickBoost();

    Handle<Label> PopupTitle;
    Handle<Label> Description;
    Handle<Label> RewardLabel;
    Handle<Button> OKButton;
    Handle<Label> OKLabel;
    Handle<Button> BoostButton;
    Handle<Sprite> BoostButtonBG;
    Handle<Label> BoostLabel;
    Handle<Label> BoostDesc;
    Handle<Button> ConfirmButton;
    Handle<Label> ConfirmLabel;
    int RewardMultiplier = 2;
    /// Played on the button that was used; null means the one on its own node.
    Handle<TweenPlayer> ButtonTween;
    Enum_UserPropertyType RewardType = Enum_UserPropertyType::Red;
    double RewardValue = 0;
    std::function<void(double)> RewardCallback;
    std::function<void()> CloseCallBack;

    void OnAwake() override;
    void OnFixedStep() override;

private:
    void OnVideoWatched();
    void ShowOffer(bool isBoosted);
    void AnswerPress(const Button& button);
    void TakeReward(const Button& button);
};
