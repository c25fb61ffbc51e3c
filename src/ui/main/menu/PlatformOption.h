#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// The settings' row for the games service: its sign-in, leaderboard and achievements.
class PlatformOption : public Component {
public:
    void RefreshPrefab();
    void RefreshAuthState();

    Handle<Label> Title;
    Handle<Sprite> PlatformIcon;
    Handle<Sprite> LeaderBoardButtonBG;
    Handle<Sprite> AchievementButtonBG;
    Handle<Sprite> PlatformButtonBG;

    void OnStart() override;
    void OnFixedStep() override { RefreshAuthState(); }
};
