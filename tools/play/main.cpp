#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstring>
#include <fstream>
#include <iostream>

#include "engine/core/Log.h"
#include "play/Phone.h"
#include "play/Script.h"

namespace {

/// A folder that is deleted with everything in it.
struct TemporaryFolder {
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "skyvine-play-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder could be made.");
        Path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code error;
        remove_all(Path, error);
    }

    std::filesystem::path Path;
};

/// Starts the game in a process of its own, so that nothing but the data folder carries over to the next start.
/// Afterwards `options.Start` is the time at which the game was closed.
bool PlayOnce(Phone::Options& options, std::span<const Command> commands) {
    static auto* closedAt = static_cast<DateTime*>(
        mmap(nullptr, sizeof(DateTime), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const pid_t child = fork();
    if (child == 0) {
        bool passed = false;
        try {
            Phone phone(options);
            passed = RunCommands(phone, commands);
            *closedAt = phone.TrueTime();
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
        }
        std::exit(passed ? 0 : 1);
    }
    int status = 1;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) fmt::print(stderr, "The game crashed: {}\n", strsignal(WTERMSIG(status)));
    options.Start = *closedAt;
    return status == 0;
}

/// "restart [SECONDS]" closes the game, lets the time pass and starts it again.
bool Play(Phone::Options options, std::span<const Command> commands) {
    while (true) {
        const auto restart = std::ranges::find(commands, "restart", [](const Command& line) { return line.Words[0]; });
        if (!PlayOnce(options, {commands.begin(), restart})) return false;
        if (restart == commands.end()) return true;
        if (restart->Words.size() > 1) options.Start = options.Start.AddSeconds(std::stod(restart->Words[1]));
        commands = {restart + 1, commands.end()};
    }
}

} // namespace

int main(int argc, char** argv) try {
    Phone::Options options;
    std::filesystem::path script;
    std::array<int, 2> size{options.Size.x, options.Size.y};
    std::string time;
    bool quiet = false;

    CLI::App commandLine("Plays Skyvine by a script, on a simulated phone. See docs/play-scripts.md.", "skyvine-play");
    commandLine.add_option("script", script, "The script; standard input by default")->check(CLI::ExistingFile);
    commandLine.add_option("--data", options.DataFolder, "The player's data folder; a fresh one by default");
    commandLine.add_option("--size", size, "The window, as WxH")->delimiter('x')->check(CLI::Range(16, 8192));
    commandLine.add_option("--seed", options.Seed, "Seeds every random draw");
    commandLine.add_option("--time", time, "When the run begins, as 2026-03-05T12:00:00Z");
    commandLine.add_flag("--offline", options.Offline, "Start with the network off");
    commandLine.add_flag("--dev", options.Development, "Turn on the developer tools");
    commandLine.add_flag("--quiet", quiet, "Log only warnings and errors");
    CLI11_PARSE(commandLine, argc, argv);

    options.Size = {size[0], size[1]};
    if (!time.empty()) {
        const std::optional<DateTime> start = DateTime::Parse(time);
        if (!start) throw std::runtime_error("--time: " + time + " is not a date and time.");
        options.Start = *start;
    }
    if (quiet) Log::SetPrintedLevel(Log::Level::Warning);

    std::ifstream file(script);
    const std::vector<Command> commands = script.empty() ? ReadScript(std::cin, "input") : ReadScript(file, script);
    std::optional<TemporaryFolder> temporary;
    if (options.DataFolder.empty()) options.DataFolder = temporary.emplace().Path;
    return Play(options, commands) ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
