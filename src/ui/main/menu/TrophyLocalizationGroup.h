#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

class Label;
class TweenPlayer;
class Widget;

/// The trophy modal's title and tab badges, the countdown to new missions, and the final reward: a buff for claiming
/// all of the day's missions.
class TrophyLocalizationGroup : public Component {
public:
    /// Sets its texts, then hands the title to `setTitle`.
    void LocalizeText(const std::function<void(Label&)>& setTitle);

    void OnCheckAchievementNotice();
    void OnCheckMissionNotice();
    void OnCheckCollectionNotice();

    void OnClickAchievement() { ShowTab("ac_1"); }
    void OnClickDailyMission();
    void OnClickCollection() { ShowTab("ac_3"); }
    void OnClickMissionComplete();

    Handle<Label> close;
    Handle<Node> achievementNotice;
    Handle<Node> missionNotice;
    Handle<Node> collectionNotice;
    Handle<Label> title;
    Handle<Label> DailyMissionResetTime;
    Handle<Label> missionCompleteTitle;
    Handle<Label> missionCompleteDescription;
    Handle<Label> missionProgress;
    Handle<Label> rewardDescription;
    Handle<Label> rewardSubDescription;
    Handle<Label> rewardBuffTime;
    /// Shown once the final reward has been taken and has run out.
    Handle<Node> completeObject;
    Handle<Node> completeBtn;
    Handle<Widget> completeBtnBG;
    Handle<TweenPlayer> completeTweenPlayer;

    void OnAwake() override;
    void OnEnable() override;
    void OnStart() override { ShowRewardTitle(); }
    void OnFixedStep() override;

private:
    void ShowTab(std::string_view titleKey);
    void ShowRewardTitle();
    void ShowFinalReward();
    void ShowResetTime();

    /// The whole seconds that the countdown reads.
    std::optional<int> shownResetSeconds;
};
