#pragma once

#include "data/format/Bytes.h"
#include "engine/scene/Component.h"
#include "platform/GamesService.h"

/// The facade's thin layer over the games service. Reports made while signed out are dropped and never called back.
class GooglePlayGamesAPI : public Component {
public:
    using ResultCallback = GamesService::ResultCallback;
    using FailureCallback = std::function<void(SavedGameRequestStatus)>;

    /// A player who is signed in already is answered at once.
    void Authenticate(ResultCallback callback, bool silent);
    /// Both ask the player to sign in first when that is needed.
    void ShowAchievementsUI();
    void ShowLeaderboardUI();

    void UnlockAchievement(const std::string& id, ResultCallback callback);
    void IncrementAchievement(const std::string& id, int steps, ResultCallback callback);
    void SetStepsAtLeastAchievement(const std::string& id, int steps, ResultCallback callback);
    void ReportScore(const std::string& leaderboardID, int64_t score, ResultCallback callback);

    /// Each player has one slot, named by the player's ID.
    void OpenCloudData(std::function<void(const SavedGameMetadata&)> onSuccess, FailureCallback onFailure);
    void LoadCloudData(const SavedGameMetadata& slot, std::function<void(const Bytes&)> onSuccess,
                       FailureCallback onFailure);
    void SaveCloudData(const SavedGameMetadata& slot, const Bytes& bytes, std::function<void()> onSuccess,
                       FailureCallback onFailure);

    void OnAwake() override;
};
