#pragma once

#include <optional>
#include <utility>

#include "ui/lists/rows/UIItemBase.h"

class Slider;
class TweenPlayer;
struct TableHeader_AchievementData;
struct TableHeader_AchievementInfo;

/// An achievement at its current step. Follows its record while it is shown, and pays one step for each claim.
class UIItemAchievement : public UIItemBase {
public:
    void SetPreFab(const TableHeader_AchievementInfo* row);
    void RefreshPreFab(const IRefreshInfo* info) override;
    void OnClickButton();

    Handle<Sprite> BG;
    Handle<Label> rewardInfo;
    Handle<Sprite> rewardIcon;
    Handle<Sprite> rewardBtnBG;
    Handle<Widget> rewardBtnWidget;
    /// Shown when every step is done.
    Handle<Node> CompleteObject;
    /// Shown while a reward waits.
    Handle<Node> AchievedObject;
    Handle<Slider> progressBar;
    Handle<Label> progressLabel;
    Handle<TweenPlayer> playTween;

    void OnAwake() override;
    void OnFixedStep() override;

private:
    void DrawStep(const TableHeader_AchievementInfo& row, int number, double progress, bool isDone);
    void DrawReward(const TableHeader_AchievementData& step);

    /// The step and the progress last drawn.
    std::optional<std::pair<int, double>> drawn;
};
