#pragma once

#include "ui/main/panels/UI_SkillGridBase.h"

class Label;
class Sprite;
class TweenPlayer;

/// Offers a video that ends every skill's cool-down, and then has a cool-down of its own.
class UI_SkillCooltimeReset : public UI_SkillGridBase {
public:
    void UpdateItem() override;
    void RefreshTimePrefab() override;
    void OnClickButton();
    /// The video's reward.
    void ResetCooltime();

    Handle<Sprite> Icon;
    Handle<Label> Title;
    Handle<Label> Description;
    /// Full when the video can be watched, else empty.
    Handle<Sprite> ButtonBGFill;
    Handle<Label> ButtonLabel;
    Handle<TweenPlayer> ButtonTween;
    float RemainingCooltime = 0;
    // From the first video row that rewards `ResetCoolTime`.
    int CoolTime = 0;
    int AdsID = 0;

    void OnAwake() override;
    void OnEnable() override { RefreshTimePrefab(); }

private:
    void ShowButton();
};
