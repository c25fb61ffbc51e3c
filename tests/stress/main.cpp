/*
 * Runs the game in processes of its own, and either plays it at random or kills it while it saves.
 * main prepares one temporary data folder, from a copy, a script or both, and the checks then go
 * on from what lies there. They exchange figures with the running game through shared memory, and
 * the first failure ends the program with code 1.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <thread>

#include "data/common/PathBinder.h"
#include "data/save/FileAccesser.h"
#include "data/save/QPSerializationData.h"
#include "engine/Engine.h"
#include "engine/core/Folders.h"
#include "engine/core/Log.h"
#include "flow/game/ZQGameManager.h"
#include "play/GameState.h"
#include "play/Launcher.h"
#include "stress/RandomPlayer.h"
#include "stress/Tally.h"
#include "stress/WayHome.h"

namespace {

constexpr int MOST_ACTIONS_PER_START = 8000;
constexpr int MOST_ACTIONS_PER_TUTORIAL_START = 2500;
constexpr int MOST_ACTIONS_PER_LESSON = 8000;
// The alarm is set anew before each action; unhandled, its signal ends the process.
constexpr unsigned HANG_SECONDS = 300;
/// Later than any script leaves its garden.
constexpr double SECONDS_AFTER_COPY = 3 * 3600;

/// How the log tells of the rarer things that a run should come across.
constexpr std::string_view LANDMARKS[] = {
    "On ProcessPurchase",   "OnKilnAdsDidFinish",  "StartCreateFriendSequence", "OnCompleteBuyProduct", "Song Match",
    "Offline ObtainReward", "OnClickSpeechBubble", "IGTreasure.OnCommand",      "New in the gallery",
};

/// What the starts of one run share.
struct Run {
    int ActionsLeft = 0;
    Tally Seen;
};

// NoteWhereabouts adds one to the lesson's count per act, and the shared tally carries it from
// start to start.
bool IsStuckInLesson(const Tally& seen) {
    return IsInTutorial() &&
           seen.Count("tutorial", EnumName(ZQGameManager::Instance->TutorialStep())) > MOST_ACTIONS_PER_LESSON;
}

/// Plays at random for a while, then checks that the garden can still be reached. A tutorial is left for the next start
/// to go on with instead, and must not stay at one lesson for ever.
bool PlayAtRandom(Phone& phone, uint64_t seed, Run& run, const std::filesystem::path& shot) {
    bool hasFaulted = false;
    // The listener refers to locals, so it is removed before they go. Until then a fault on the
    // way to the garden counts as well.
    Log::SetListener([&](Log::Level, std::string_view line) {
        hasFaulted |= line.starts_with("Fault");
        for (std::string_view landmark : LANDMARKS) {
            if (line.starts_with(landmark)) run.Seen.Add("events", landmark);
        }
    });
    RandomPlayer player(phone, seed, run.Seen);
    // Gives each seed its own length, from 0 to most - 1. For --seed 1 the first start has seed
    // 100,003: times 7919 that is 791,923,757, which leaves 3757 for 8000 and 1257 for 2500, so at
    // most 3758 or 1258 actions.
    const auto share = [&](int most) { return static_cast<int>(seed * 7919 % most); };
    for (int done = 0; run.ActionsLeft > 0 && !hasFaulted && !Engine::IsQuitting(); ++done) {
        // Worked out anew each time, since the tutorial may end meanwhile and the longer share
        // then holds.
        if (done > share(IsInTutorial() ? MOST_ACTIONS_PER_TUTORIAL_START : MOST_ACTIONS_PER_START)) break;
        alarm(HANG_SECONDS);
        --run.ActionsLeft;
        player.Act();
    }
    const bool isLeftInTutorial = IsInTutorial() && run.ActionsLeft > 0;
    // The garden is sought only when the start is not left in its tutorial. Quitting is asked
    // about last, as the game may quit on the way, which is no dead end.
    const bool isDeadEnd = !hasFaulted && (IsStuckInLesson(run.Seen) ||
                                           (!isLeftInTutorial && !ReachGardenAndTap(phone) && !Engine::IsQuitting()));
    Log::SetListener({});
    run.Seen.Add("endings", Engine::IsQuitting() ? "quit" : isLeftInTutorial ? "in the tutorial" : "in the garden");
    if (!hasFaulted && !isDeadEnd) return true;
    fmt::print("{}\n{}\n", hasFaulted ? "The game faulted." : "A dead end.", DescribeState(phone));
    const std::optional<Image> picture = shot.empty() ? std::nullopt : phone.TakeShot();
    if (picture && picture->SavePng(shot)) fmt::print("See {}.\n", shot.string());
    return false;
}

bool SurvivesRandomPlay(Phone::Options options, int actions, const std::filesystem::path& shot) {
    // The launched game changes this in its own process, so it must lie in shared memory for the
    // loop to see the actions run down.
    Run& run = *new (AllocateShared(sizeof(Run))) Run{.ActionsLeft = actions};
    const uint64_t firstSeed = options.Seed;
    int quits = 0;
    bool isSound = true;
    // The factor keeps the starts of neighbouring seeds apart: seed 1 begins at 100,003 and seed 2
    // at 200,006.
    for (options.Seed *= 100'003; isSound && run.ActionsLeft > 0; ++options.Seed) {
        // Noted before each start, so that a higher count after the loop means that the last one
        // quit.
        quits = run.Seen.Count("endings", "quit");
        isSound = Launch(options, [&](Phone& phone) { return PlayAtRandom(phone, options.Seed, run, shot); });
    }
    // A run that ended by quitting has not shown the garden yet.
    if (isSound && run.Seen.Count("endings", "quit") > quits) isSound = Launch(options, ReachGardenAndTap);
    run.Seen.Print();
    fmt::print("Seed {} {} after {} actions.\n", firstSeed, isSound ? "passed" : "failed", actions - run.ActionsLeft);
    return isSound;
}

/// The game saves without pause, counting its saves in the gems. Whenever it is killed, the file must be the last save
/// that was finished or the one after it.
bool SurvivesKills(const Phone::Options& options, int kills) {
    auto& saved = *new (AllocateShared(sizeof(std::atomic<int>))) std::atomic<int>;
    const auto saveForEver = [&](Phone& phone) {
        if (!ReachGardenAndTap(phone)) return false;
        // The shared number is set only after FileSave returns, so it names a finished save. A
        // kill between the two leaves 12 here and 13 gems in the file.
        for (ZQGameManager& game = *ZQGameManager::Instance;; saved = game.Diamond()) {
            game.AddGem(1);
            game.FileSave();
        }
    };

    std::mt19937_64 generator(options.Seed);
    Folders::Data = options.DataFolder;
    for (int round = 1; round <= kills; ++round) {
        saved = 0;
        const pid_t game = LaunchInBackground(options, saveForEver);
        // waitpid gives 0 while the game runs, so the wait also ends when the game does.
        while (saved == 0 && waitpid(game, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(generator() % 20'000));
        // If nothing was saved, the loop has already collected the process, and its number may
        // belong to another by now.
        if (saved > 0) kill(game, SIGKILL);
        // Only once the game is gone are the file and the shared number final.
        waitpid(game, nullptr, 0);

        QPSerializationData found;
        const bool isWhole = FileAccesser::LoadToMemory(PathBinder::QPSDataPath(), found) && found.unitState;
        const int gems = found.UserInfo.Diamond;
        if (saved == 0 || !isWhole || (gems != saved && gems != saved + 1)) {
            fmt::print("After kill {}, save {} was not found.\n", round, saved.load());
            return false;
        }
    }
    fmt::print("The save was whole after each of {} kills.\n", kills);
    return true;
}

} // namespace

int main(int argc, char** argv) try {
    const TemporaryFolder folder;
    Phone::Options options{.DataFolder = folder.Path, .Size = {640, 360}};
    std::filesystem::path script, garden, shot;
    int actions = 0, kills = 0;
    bool isScriptDev = false, isVerbose = false;

    CLI::App commandLine("Tries to break Skyvine.", "skyvine-stress");
    commandLine.add_option("--actions", actions, "Play this many random actions, over several starts");
    commandLine.add_option("--kills", kills, "Kill the game this often while it saves");
    commandLine.add_option("--seed", options.Seed, "Seeds the player and the game");
    commandLine.add_option("--after", script, "A play script that prepares the garden")->check(CLI::ExistingFile);
    commandLine.add_option("--from", garden, "Begin with a copy of this data folder, as skyvine-play --data left it")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--shot", shot, "Where to write a picture of a fault or a dead end");
    commandLine.add_flag("--dev", isScriptDev, "Turn on the developer tools for that script");
    commandLine.add_flag("--verbose", isVerbose, "Print the whole log, not only its errors");
    // On --help or a bad option this macro returns from main.
    CLI11_PARSE(commandLine, argc, argv);
    if (!isVerbose) Log::SetPrintedLevel(Log::Level::Error);

    if (!garden.empty()) {
        copy(garden, folder.Path, std::filesystem::copy_options::recursive);
        options.Start = options.Start.AddSeconds(SECONDS_AFTER_COPY);
    }
    // Only the script may have the developer tools; they are off again before the checks.
    options.Development = isScriptDev;
    if (!script.empty() && !LaunchScript(options, ReadScript(script))) return 1;
    options.Development = false;
    if (actions > 0 && !SurvivesRandomPlay(options, actions, shot)) return 1;
    return kills == 0 || SurvivesKills(options, kills) ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
