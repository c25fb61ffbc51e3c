/*
 * Holds a profile in memory that is loaded at construction, and a saved game that stays in its own
 * file. The service counts as authenticated once it has been both activated and signed in, in
 * either order. Neither state is stored, so each run has to do both again, though the player's ID
 * lasts.
 */
#pragma once

#include <filesystem>
#include <map>

#include "platform/GamesService.h"

class Json;
class SystemScreens;

/// A games service for one player, in the files of a folder. The player is asked once to sign in, and is known from
/// then on.
class LocalGamesService final : public GamesService {
public:
    LocalGamesService(std::filesystem::path folder, SystemScreens& screens);
    ~LocalGamesService() override;

    void Activate(bool enableSavedGames) override;
    void Authenticate(bool silent, ResultCallback callback) override;
    bool IsAuthenticated() const override { return active && signedIn; }
    std::string UserName() const override { return "Gardener"; }
    // Empty before the first sign-in, then 16 hexadecimal digits.
    std::string UserId() const override { return profile.PlayerID; }

    void UnlockAchievement(const std::string& id, ResultCallback callback) override;
    void IncrementAchievement(const std::string& id, int steps, ResultCallback callback) override;
    void SetStepsAtLeast(const std::string& id, int steps, ResultCallback callback) override;
    void ReportScore(const std::string& leaderboard, int64_t score, ResultCallback callback) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

    void OpenSavedGame(const std::string& name, OpenCallback callback) override;
    void ReadSavedGame(const SavedGameMetadata& slot, ReadCallback callback) override;
    void CommitSavedGame(const SavedGameMetadata& slot, const std::string& description,
                         const std::vector<uint8_t>& bytes, CommitCallback callback) override;

private:
    struct Profile {
        /// Empty until the first sign-in.
        std::string PlayerID;
        // By achievement ID, without entries for those not begun. RaiseSteps is the one place that
        // changes it.
        std::map<std::string, int64_t> Steps;
        std::map<std::string, int64_t> BestScores;
        std::string SlotDescription;
        DateTime SlotModified;

        void Describe(Json& json);
    };

    void SignIn();
    void RaiseSteps(const std::string& id, int64_t steps, ResultCallback callback);
    int64_t StepsOf(const std::string& id) const;
    SavedGameRequestStatus CheckSlot(const std::string& name) const;
    void SaveSoon();
    // Writes the whole profile now and puts off the next timed save.
    bool Save();

    const std::filesystem::path profileFile;
    const std::filesystem::path slotFile;
    SystemScreens& screens;
    Profile profile;
    bool active = false;
    bool savedGamesEnabled = false;
    // Set by SignIn and not cleared again while the service lives.
    bool signedIn = false;
    // True while the profile holds progress that the file lacks.
    bool unsaved = false;
    // On the clock of Time::Real, in seconds. Zero lets the first change be written without
    // waiting.
    double nextSaveAt = 0;
};
