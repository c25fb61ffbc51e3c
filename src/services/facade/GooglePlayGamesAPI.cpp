/*
 * Passes sign-in, achievement, score and saved-game requests to the platform's games service.
 * Achievement and score reports check the sign-in themselves, while the saved-game calls leave
 * that to the caller. The saved-game calls split the service's single status callback into a
 * success and a failure function.
 */
#include "services/facade/GooglePlayGamesAPI.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "services/facade/APIManager.h"

namespace {

// Any description tells a written slot from a new one.
constexpr const char* SLOT_DESCRIPTION = "google";

GamesService& Games() {
    return Platform::Current().GetGamesService();
}

/// One callback for the service that parts success from failure.
auto Branch(auto onSuccess, GooglePlayGamesAPI::FailureCallback onFailure) {
    // The results vary by request: opening yields a slot, reading yields bytes, and committing
    // must yield nothing that `onSuccess` cannot take.
    return [onSuccess, onFailure](SavedGameRequestStatus status, const auto&... result) {
        // Neither function is tested for being empty, so callers must supply both. On failure the
        // results are dropped and only the status is passed on.
        status == SavedGameRequestStatus::Success ? onSuccess(result...) : onFailure(status);
    };
}

} // namespace

void GooglePlayGamesAPI::OnAwake() {
    Games().Activate(true);
}

void GooglePlayGamesAPI::Authenticate(ResultCallback callback, bool silent) {
    // The service takes over the callback here; the lines below serve only a player who is signed
    // in already.
    if (!Games().IsAuthenticated()) return Games().Authenticate(silent, std::move(callback));
    Log::Info("Already authenticated social platform. userName:{}", Games().UserName());
    if (callback) callback(true);
}

void GooglePlayGamesAPI::ShowAchievementsUI() {
    // This goes through the facade's `Authenticate`, not the one above, so that the outcome of the
    // sign-in is remembered too. The screen opens only on success.
    APIManager::Instance->Authenticate([] { Games().ShowAchievementsUI(); });
}

void GooglePlayGamesAPI::ShowLeaderboardUI() {
    APIManager::Instance->Authenticate([] { Games().ShowLeaderboardUI(); });
}

void GooglePlayGamesAPI::UnlockAchievement(const std::string& id, ResultCallback callback) {
    if (Games().IsAuthenticated()) Games().UnlockAchievement(id, std::move(callback));
}

void GooglePlayGamesAPI::IncrementAchievement(const std::string& id, int steps, ResultCallback callback) {
    if (Games().IsAuthenticated()) Games().IncrementAchievement(id, steps, std::move(callback));
}

void GooglePlayGamesAPI::SetStepsAtLeastAchievement(const std::string& id, int steps, ResultCallback callback) {
    if (Games().IsAuthenticated()) Games().SetStepsAtLeast(id, steps, std::move(callback));
}

void GooglePlayGamesAPI::ReportScore(const std::string& leaderboardID, int64_t score, ResultCallback callback) {
    if (Games().IsAuthenticated()) Games().ReportScore(leaderboardID, score, std::move(callback));
}

void GooglePlayGamesAPI::OpenCloudData(std::function<void(const SavedGameMetadata&)> onSuccess,
                                       FailureCallback onFailure) {
    Games().OpenSavedGame(Games().UserId(), Branch(onSuccess, onFailure));
}

void GooglePlayGamesAPI::LoadCloudData(const SavedGameMetadata& slot, std::function<void(const Bytes&)> onSuccess,
                                       FailureCallback onFailure) {
    Games().ReadSavedGame(slot, Branch(onSuccess, onFailure));
}

void GooglePlayGamesAPI::SaveCloudData(const SavedGameMetadata& slot, const Bytes& bytes,
                                       std::function<void()> onSuccess, FailureCallback onFailure) {
    // Storing the description is what later makes `APIManager` offer this slot for loading and ask
    // before overwriting it.
    Games().CommitSavedGame(slot, SLOT_DESCRIPTION, bytes, Branch(onSuccess, onFailure));
}
