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

namespace {

constexpr int MOST_ACTIONS_PER_START = 1500;
constexpr unsigned HANG_SECONDS = 120;

/// Plays at random for a while, then checks that the garden can still be reached.
bool PlayAtRandom(Phone& phone, uint64_t seed, int& actionsLeft) {
    bool hasFaulted = false;
    Log::SetListener([&](Log::Level, std::string_view line) { hasFaulted |= line.starts_with("Fault"); });
    RandomPlayer player(phone, seed);
    const int count = 1 + static_cast<int>(seed * 7919 % MOST_ACTIONS_PER_START);
    for (int i = 0; i < count && actionsLeft > 0 && !hasFaulted && !Engine::IsQuitting(); ++i, --actionsLeft) {
        alarm(HANG_SECONDS);
        player.Act();
    }
    const bool isSound = !hasFaulted && (ReachGardenAndTap(phone) || Engine::IsQuitting()) && !hasFaulted;
    Log::SetListener({});
    if (!isSound) fmt::print("{}\n{}\n", hasFaulted ? "The game faulted." : "A dead end.", DescribeState(phone));
    return isSound;
}

bool SurvivesRandomPlay(Phone::Options options, int actions) {
    int& actionsLeft = *static_cast<int*>(AllocateShared(sizeof(int))) = actions;
    const uint64_t firstSeed = options.Seed;
    for (options.Seed *= 100'003; actionsLeft > 0; ++options.Seed) {
        if (Launch(options, [&](Phone& phone) { return PlayAtRandom(phone, options.Seed, actionsLeft); })) continue;
        fmt::print("Seed {} failed after {} actions.\n", firstSeed, actions - actionsLeft);
        return false;
    }
    // A run that ended by quitting has not shown it yet.
    const bool isReached = Launch(options, ReachGardenAndTap);
    fmt::print("Seed {}: {} actions, then the garden {}.\n", firstSeed, actions,
               isReached ? "pays" : "is out of reach");
    return isReached;
}

/// The game saves without pause, counting its saves in the gems. Whenever it is killed, the file must be the last save
/// that was finished or the one after it.
bool SurvivesKills(const Phone::Options& options, int kills) {
    auto& saved = *new (AllocateShared(sizeof(std::atomic<int>))) std::atomic<int>;
    const auto saveForEver = [&](Phone& phone) {
        if (!ReachGardenAndTap(phone)) return false;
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
        while (saved == 0 && waitpid(game, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(generator() % 20'000));
        if (saved > 0) kill(game, SIGKILL);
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
    Phone::Options options{.DataFolder = folder.Path};
    std::filesystem::path script;
    int actions = 0, kills = 0;
    bool isScriptDev = false, isVerbose = false;

    CLI::App commandLine("Tries to break Skyvine.", "skyvine-stress");
    commandLine.add_option("--actions", actions, "Play this many random actions, over several starts");
    commandLine.add_option("--kills", kills, "Kill the game this often while it saves");
    commandLine.add_option("--seed", options.Seed, "Seeds the player and the game");
    commandLine.add_option("--after", script, "A play script that prepares the garden")->check(CLI::ExistingFile);
    commandLine.add_flag("--dev", isScriptDev, "Turn on the developer tools for that script");
    commandLine.add_flag("--verbose", isVerbose, "Print the whole log, not only its errors");
    CLI11_PARSE(commandLine, argc, argv);
    if (!isVerbose) Log::SetPrintedLevel(Log::Level::Error);

    options.Development = isScriptDev;
    if (!script.empty() && !LaunchScript(options, ReadScript(script))) return 1;
    options.Development = false;
    return (actions == 0 || SurvivesRandomPlay(options, actions)) && (kills == 0 || SurvivesKills(options, kills)) ? 0
                                                                                                                   : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
