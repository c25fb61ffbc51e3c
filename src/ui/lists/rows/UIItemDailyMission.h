#pragma once

#include <optional>

#include "engine/core/Time.h"
#include "ui/lists/rows/UIItemBase.h"

class Slider;
class TweenPlayer;
struct TableHeader_DailyMission;
struct UserDailyMissionInfo;

/// A daily mission. Follows its record while it is shown. Gems finish it at once; its reward is a press of its own.
class UIItemDailyMission : public UIItemBase {
public:
    void SetPreFab(const TableHeader_DailyMission* row);
    void RefreshPreFab(const IRefreshInfo* info) override;
    void OnClickRewardButton();
    void OnClickCompleteNowButton();
    /// The gems for what is left of a mission that costs `fullCost` untouched; at least 1.
    static int GetFinalCompleteCost(float progress, double fullCost);

    Handle<Sprite> BG;
    Handle<Label> rewardInfo;
    Handle<Sprite> rewardIcon;
    Handle<Label> completeNowInfo;
    /// Shown once the reward is taken.
    Handle<Node> CompleteObject;
    /// Shown while the reward waits.
    Handle<Node> AchievedObject;
    Handle<Slider> progressBar;
    Handle<Label> progressLabel;
    Handle<Label> completeCost;
    Handle<Sprite> completeResourceFill;
    Handle<Sprite> completeBtnBG;
    Handle<Widget> completeBtnWidget;
    Handle<Sprite> rewardBtnBG;
    Handle<Widget> rewardBtnWidget;
    Handle<TweenPlayer> completeTweenPlayer;
    Handle<TweenPlayer> rewardTweenPlayer;
    DateTime nextUpdateTime = Time::LocalNow();

    void OnAwake() override;
    void OnFixedStep() override;

private:
    /// All that can change while the row is shown.
    struct Standing {
        explicit Standing(const UserDailyMissionInfo& record);
        bool operator==(const Standing&) const = default;

        double Progress;
        bool IsTaken;
        int Gems;
    };

    void DrawCost(int cost);

    std::optional<Standing> drawn;
};
