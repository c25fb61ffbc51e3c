/*
 * Parses the command line, applies the settings files, then opens the display and runs the game in
 * it. The settings must be in place before the `Application` is made, because its constructor
 * reads them. A standard exception on the way ends as one line on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/Application.h"
#include "app/Settings.h"
#include "engine/Display.h"
#include "engine/WindowLoop.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/widgets/Atlas.h"

int main(int argc, char** argv) try {
    Application::Options options{.DataFolder = Settings::DefaultDataFolder()};
    std::vector<std::filesystem::path> settingsFiles;

    CLI::App commandLine("Skyvine: a small garden around a growing tree.", "skyvine");
    commandLine.add_option("--data", options.DataFolder, "The folder of the player's data")->capture_default_str();
    commandLine.add_option("--settings", settingsFiles, "JSON files that override the build's settings, in order");
    commandLine.add_flag("--dev", options.Development, "Turn on the developer tools");
    commandLine.set_version_flag("--version", "Skyvine " SKYVINE_VERSION);
    commandLine.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return error.what() + std::string("\n"); });
    // Leaves `main` on a bad argument and also after --help or --version, before a settings file
    // is read or the data folder is locked.
    CLI11_PARSE(commandLine, argc, argv);

    // Each file starts from what the one before left, so the last file to name a setting wins.
    for (const std::filesystem::path& file : settingsFiles) Settings::Load(file);
    if (!options.Development) Log::SetPrintedLevel(Log::Level::Warning);
    Random::Seed(std::random_device()());

    // Decoding the sprites takes about as long as opening the window, which the first frame waits for as well.
    Atlas::StartReading();
    Display display({.Title = "Skyvine"});
    {
        // The inner block ends the game before the audio closes and while the display still
        // exists.
        const Application application(options);
        if (!display.Open()) return 1;
        Audio::Open();
        RunWindowLoop(display);
    }
    Audio::Close();
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
