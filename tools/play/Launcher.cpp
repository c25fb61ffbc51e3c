/*
 * Runs each launch of the game in a forked child and brings back, through shared memory, the few
 * values that must outlive it. LaunchScript cuts a script at its restarts and gives each piece to
 * Launch, which forks by LaunchInBackground, waits for the child and moves the start time on. The
 * options carry time, clock shift and network to the next child.
 */
#include "play/Launcher.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Log.h"

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "skyvine-play-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder could be made.");
    Path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    remove_all(Path, error);
}

void* AllocateShared(size_t size) {
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return memory;
}

pid_t LaunchInBackground(const Phone::Options& options, const Player& play) {
    // The child inherits a copy of unwritten output, so without this flush both processes would
    // print it.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("The game could not be started.");
    if (child > 0) return child;

    bool passed = false;
    try {
        Phone phone(options);
        passed = play(phone);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
    }
    // Exits without unwinding, so locals that fork copied from the caller, such as a
    // TemporaryFolder, are not destroyed here too.
    std::exit(passed ? 0 : 1);
}

bool Launch(Phone::Options& options, const Player& play) {
    static auto* closedAt = static_cast<DateTime*>(AllocateShared(sizeof(DateTime)));
    const pid_t child = LaunchInBackground(options, [&](Phone& phone) {
        const bool passed = play(phone);
        *closedAt = phone.TrueTime();
        return passed;
    });
    int status = 1;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) fmt::print(stderr, "The game crashed: {}\n", strsignal(WTERMSIG(status)));
    // A child that dies before it writes leaves an older or zeroed time, and the maximum keeps the
    // start from going back.
    options.Start = std::max(options.Start, *closedAt);
    return status == 0;
}

bool LaunchScript(Phone::Options& options, std::span<const Command> commands) {
    // A restart closes the game, not the phone: its clock stays as wrong and its network as they were left.
    struct Kept {
        double ClockShift;
        bool IsOnline;
    };
    static auto* kept = static_cast<Kept*>(AllocateShared(sizeof(Kept)));
    while (true) {
        const auto restart = std::ranges::find(commands, "restart", [](const Command& line) { return line.Words[0]; });
        const bool passed = Launch(options, [&](Phone& phone) {
            const bool played = RunCommands(phone, {commands.begin(), restart});
            *kept = {phone.ClockShift(), phone.IsOnline()};
            return played;
        });
        if (!passed) return false;
        options.ClockShift = kept->ClockShift;
        options.Offline = !kept->IsOnline;
        if (restart == commands.end()) return true;
        // After a close at 12:00:30, "restart 60" starts the next launch at 12:01:30.
        if (restart->Words.size() > 1) options.Start = options.Start.AddSeconds(std::stod(restart->Words[1]));
        // A trailing restart leaves an empty piece, which still launches the game once.
        commands = {restart + 1, commands.end()};
    }
}
