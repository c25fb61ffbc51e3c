#include <sys/prctl.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/core/Folders.h"
#include "platform/desktop/Files.h"
#include "services/LocalServices.h"
#include "services/ServiceSettings.h"

namespace {

/// The part of the game's settings that leads here.
struct Directions : ServiceSettings {
    void Describe(Json& json) {
        json("versionServerHost", VersionServerHost)("versionServerPorts", VersionServerPorts);
        json("ntpHosts", NtpHosts)("ntpPort", NtpPort)("testStoreKey", TestStoreKey);
    }
};

} // namespace

int main(int argc, char** argv) try {
    LocalServices::Options options{.Tables = Folders::Shipped / "tables"};
    bool exitWithParent = false;

    CLI::App commandLine("Skyvine's servers, on this machine only. See docs/services.md.", "skyvine-services");
    const CLI::Range port(0, 65535);
    commandLine.add_option("folder", options.Folder, "Keeps the configuration, accounts and patches")->required();
    commandLine.add_option("--version-ports", options.VersionPorts, "The version server's two ports")->check(port);
    commandLine.add_option("--game-port", options.GamePort, "The game server's port")->check(port);
    commandLine.add_option("--time-port", options.TimePort, "The time server's port")->check(port);
    commandLine.add_flag("--exit-with-parent", exitWithParent, "Stop when the process that started this one ends");
    commandLine.footer(
        "Free ports are taken by default. Once the servers answer, it prints the path of a settings\n"
        "file that points the game at them.");
    CLI11_PARSE(commandLine, argc, argv);

    // Blocked before any thread starts, so that only `sigwait` hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (int number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, number);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    if (exitWithParent) prctl(PR_SET_PDEATHSIG, SIGTERM);

    LocalServices services(options);
    Directions directions;
    services.Configure(directions);
    const std::filesystem::path settingsFile = absolute(options.Folder / "game-settings.json");
    if (!SaveJsonFile(settingsFile, directions)) return 1;
    fmt::print("{}\n", settingsFile.string());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
