#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/Log.h"
#include "play/Launcher.h"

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
    commandLine.add_option("--pictures", options.PicturesFolder,
                           "Where the script's pictures go; none are taken without");
    // One file to each, so that the script after them is not taken for another.
    commandLine
        .add_option("--settings", options.SettingsFiles,
                    "A JSON file that overrides the build's settings, each over the last; with one that names "
                    "versionServerHost no local servers start")
        ->allow_extra_args(false);
    CLI11_PARSE(commandLine, argc, argv);

    options.Size = {size[0], size[1]};
    if (!time.empty()) {
        const std::optional<DateTime> start = DateTime::Parse(time);
        if (!start) throw std::runtime_error("--time: " + time + " is not a date and time.");
        options.Start = *start;
    }
    if (quiet) Log::SetPrintedLevel(Log::Level::Warning);

    const std::vector<Command> commands = script.empty() ? ReadScript(std::cin, "input") : ReadScript(script);
    std::optional<TemporaryFolder> temporary;
    if (options.DataFolder.empty()) options.DataFolder = temporary.emplace().Path;
    return LaunchScript(options, commands) ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
