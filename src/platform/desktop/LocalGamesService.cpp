/*
 * Keeps one player's achievements, scores and saved game on disk. Progress goes through RaiseSteps
 * or ReportScore into the profile, which is written at intervals; signing in and committing a game
 * write it at once. Results are posted to the engine or follow the player's answer on a screen, so
 * a callback does not run inside the call that asked for it. Signing in must come before progress
 * or saved games are accepted.
 */
#include "platform/desktop/LocalGamesService.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Receipt.h"
#include "platform/desktop/SystemScreens.h"

namespace {

using Status = SavedGameRequestStatus;

// One that is simply unlocked has a single step; the others count up to their total.
struct Achievement {
    std::string_view ID;
    int Steps = 1;
};

// What a real service would be told in its developer console. A name is the text "system_achievement_" plus the ID.
constexpr Achievement ACHIEVEMENTS[] = {
    {"first_tree_level"},
    {"tree_level", 1000},
    {"first_plant_level"},
    {"plant_levels", 2000},
    {"first_friend"},
    {"friends", 50},
    {"taps", 10000},
    {"play_time_short", 60},
    {"play_time_long", 6000},
    {"attendance", 7},
    {"first_video"},
    {"videos", 20},
    {"skill_1"},
    {"skill_2"},
    {"skill_3"},
    {"skill_4"},
    {"skill_5"},
    {"skill_6"},
};

// Every tap reports a step, which is too often to write a file.
constexpr double SAVE_INTERVAL_SECONDS = 10;

// Posted, so that the caller finishes its own work before it hears the result. An empty callback
// is allowed.
void Report(GamesService::ResultCallback callback, bool success) {
    if (callback) Engine::Post([callback = std::move(callback), success] { callback(success); });
}

} // namespace

void LocalGamesService::Profile::Describe(Json& json) {
    json("playerID", PlayerID)("steps", Steps)("bestScores", BestScores);
    json("slotDescription", SlotDescription)("slotModified", SlotModified);
}

LocalGamesService::LocalGamesService(std::filesystem::path folder, SystemScreens& screens)
    : profileFile(folder / "games.json"), slotFile(folder / "saved-game.bin"), screens(screens) {
    LoadJsonFile(profileFile, profile);
}

// Writes what SaveSoon was still holding back.
LocalGamesService::~LocalGamesService() {
    if (unsaved) Save();
}

void LocalGamesService::Activate(bool enableSavedGames) {
    active = true;
    savedGamesEnabled = enableSavedGames;
}

void LocalGamesService::Authenticate(bool silent, ResultCallback callback) {
    const auto conclude = [this, callback](bool agreed) {
        if (agreed) SignIn();
        if (callback) callback(agreed);
    };
    // Asks nothing: it succeeds only for a player who has an ID from an earlier sign-in. Posting
    // keeps the callback as late as it is with a screen.
    if (silent) return Engine::Post([this, conclude] { conclude(!profile.PlayerID.empty()); });
    // Only the first button, index 0, agrees. The second one and the back key both refuse.
    screens.Show({
        .Type = ScreenRequest::Kind::SignIn,
        .Title = ScreenText::Key("system_sign_in_title"),
        .Message = ScreenText::Key("system_sign_in_msg"),
        .Buttons = {ScreenText::Key("system_sign_in"), ScreenText::Key("system_not_now")},
        .OnAnswer = [conclude](int answer) { conclude(answer == 0); },
    });
}

void LocalGamesService::SignIn() {
    signedIn = true;
    // The ID is kept for good, because it is also the name of the saved game's slot.
    if (!profile.PlayerID.empty()) return;
    profile.PlayerID = RandomToken(8);
    Save();
}

void LocalGamesService::UnlockAchievement(const std::string& id, ResultCallback callback) {
    // More than any total, so RaiseSteps cuts it down to exactly the achievement's last step.
    RaiseSteps(id, std::numeric_limits<int>::max(), std::move(callback));
}

void LocalGamesService::IncrementAchievement(const std::string& id, int steps, ResultCallback callback) {
    // The sum is made in 64 bits, where adding two large step counts does not overflow an int.
    RaiseSteps(id, StepsOf(id) + steps, std::move(callback));
}

void LocalGamesService::SetStepsAtLeast(const std::string& id, int steps, ResultCallback callback) {
    RaiseSteps(id, steps, std::move(callback));
}

// Steps only go up, and stop at the total. With "tree_level" at 990 of 1000, an increment of 25
// asks for 1015 and stores 1000; a later request for 400 changes nothing.
void LocalGamesService::RaiseSteps(const std::string& id, int64_t steps, ResultCallback callback) {
    const Achievement* achievement = std::ranges::find(ACHIEVEMENTS, id, &Achievement::ID);
    const bool accepted = signedIn && achievement != std::end(ACHIEVEMENTS);
    // Success means that the player is signed in and the ID is known, even if the count stays as
    // it was.
    Report(std::move(callback), accepted);
    if (!accepted) return;
    steps = std::min<int64_t>(steps, achievement->Steps);
    if (steps <= StepsOf(id)) return;
    profile.Steps[id] = steps;
    SaveSoon();
}

int64_t LocalGamesService::StepsOf(const std::string& id) const {
    const auto found = profile.Steps.find(id);
    return found == profile.Steps.end() ? 0 : found->second;
}

void LocalGamesService::ReportScore(const std::string& leaderboard, int64_t score, ResultCallback callback) {
    // A score below the best is still reported as a success; it just isn't stored. The board's
    // name is not checked against a list.
    Report(std::move(callback), signedIn);
    if (!signedIn || score <= profile.BestScores[leaderboard]) return;
    profile.BestScores[leaderboard] = score;
    SaveSoon();
}

void LocalGamesService::ShowAchievementsUI() {
    ScreenRequest request{.Type = ScreenRequest::Kind::Achievements,
                          .Title = ScreenText::Key("system_achievements_title"),
                          .Buttons = {ScreenText::Key("system_close")}};
    for (const Achievement& achievement : ACHIEVEMENTS) {
        const std::string id(achievement.ID);
        const int64_t steps = StepsOf(id);
        // For "taps" at 2500 of 10000 the progress is 0.25. Since RaiseSteps caps the steps, it
        // does not pass 1.
        request.Rows.push_back({ScreenText::Key("system_achievement_" + id),
                                Format("{0:N0} / {1:N0}", steps, achievement.Steps),
                                static_cast<float>(steps) / static_cast<float>(achievement.Steps)});
    }
    screens.Show(std::move(request));
}

void LocalGamesService::ShowLeaderboardUI() {
    ScreenRequest request{.Type = ScreenRequest::Kind::Leaderboard,
                          .Title = ScreenText::Key("system_leaderboard_title"),
                          .Message = ScreenText::Key("system_leaderboard_msg"),
                          .Buttons = {ScreenText::Key("system_close")}};
    for (const auto& [leaderboard, score] : profile.BestScores) {
        request.Rows.push_back({ScreenText::Key("system_leaderboard_you"), Format("{0:N0}", score)});
    }
    screens.Show(std::move(request));
}

// There is a single slot, named by the player's ID. Any other name is bad input, and so is a
// request while saved games are not enabled.
Status LocalGamesService::CheckSlot(const std::string& name) const {
    if (!signedIn) return Status::AuthenticationError;
    return savedGamesEnabled && name == profile.PlayerID ? Status::Success : Status::BadInputError;
}

void LocalGamesService::OpenSavedGame(const std::string& name, OpenCallback callback) {
    Engine::Post([this, name, callback] {
        // The check is made when the posted call runs, so a sign-in that happens meanwhile counts.
        // The slot's details go along with a refusal too, so the status has to be looked at first.
        callback(CheckSlot(name), {name, profile.SlotDescription, profile.SlotModified});
    });
}

void LocalGamesService::ReadSavedGame(const SavedGameMetadata& slot, ReadCallback callback) {
    Engine::Post([this, slot, callback] {
        if (const Status status = CheckSlot(slot.Name); status != Status::Success) return callback(status, {});
        const std::optional<std::string> content = ReadWholeFile(slotFile);
        // A slot that was never committed has no file and ends here, although opening it succeeds.
        if (!content) return callback(Status::InternalError, {});
        callback(Status::Success, {content->begin(), content->end()});
    });
}

void LocalGamesService::CommitSavedGame(const SavedGameMetadata& slot, const std::string& description,
                                        const std::vector<uint8_t>& bytes, CommitCallback callback) {
    // The bytes are copied into the posted call, as the caller's vector may be gone by then.
    Engine::Post([this, slot, description, content = std::string(bytes.begin(), bytes.end()), callback] {
        if (const Status status = CheckSlot(slot.Name); status != Status::Success) return callback(status);
        // The game goes to disk before its description and time, so a failed write leaves the
        // profile telling of the old one.
        if (!ReplaceFile(slotFile, content)) return callback(Status::InternalError);
        profile.SlotDescription = description;
        profile.SlotModified = Time::LocalNow();
        callback(Save() ? Status::Success : Status::InternalError);
    });
}

void LocalGamesService::SaveSoon() {
    unsaved = true;
    // No timer runs. After a save at 100 seconds, a change at 104 is only marked, and one at 110
    // writes both.
    if (Time::Real() >= nextSaveAt) Save();
}

bool LocalGamesService::Save() {
    unsaved = false;
    nextSaveAt = Time::Real() + SAVE_INTERVAL_SECONDS;
    return SaveJsonFile(profileFile, profile);
}
