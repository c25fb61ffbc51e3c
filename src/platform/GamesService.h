#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

NAMED_ENUM(SavedGameRequestStatus, Success = 1, TimeoutError = -1, InternalError = -2, AuthenticationError = -3,
           BadInputError = -4);

struct SavedGameMetadata {
    std::string Name;
    /// Empty for a slot that was never written.
    std::string Description;
    /// In local time.
    DateTime LastModified;
};

/// The client of the platform's games service: sign-in, achievements, leaderboards and saved games. A result
/// callback may be empty.
class GamesService {
public:
    using ResultCallback = std::function<void(bool success)>;
    using OpenCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using ReadCallback = std::function<void(SavedGameRequestStatus, const std::vector<uint8_t>&)>;
    using CommitCallback = std::function<void(SavedGameRequestStatus)>;

    virtual ~GamesService() = default;

    /// Starts the service and makes it the one that `Platform::IsSignedIn` answers for.
    virtual void Activate(bool enableSavedGames) = 0;
    /// A silent sign-in shows no screen, and fails where one would be needed.
    virtual void Authenticate(bool silent, ResultCallback callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string UserName() const = 0;
    virtual std::string UserId() const = 0;

    virtual void UnlockAchievement(const std::string& id, ResultCallback callback) = 0;
    virtual void IncrementAchievement(const std::string& id, int steps, ResultCallback callback) = 0;
    virtual void SetStepsAtLeast(const std::string& id, int steps, ResultCallback callback) = 0;
    virtual void ReportScore(const std::string& leaderboard, int64_t score, ResultCallback callback) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;

    /// From the device's cache or the network. Of conflicting copies, the one with the longest play time wins.
    virtual void OpenSavedGame(const std::string& name, OpenCallback callback) = 0;
    virtual void ReadSavedGame(const SavedGameMetadata& slot, ReadCallback callback) = 0;
    virtual void CommitSavedGame(const SavedGameMetadata& slot, const std::string& description,
                                 const std::vector<uint8_t>& bytes, CommitCallback callback) = 0;
};
