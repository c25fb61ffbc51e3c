/*
 * Formats log lines, counts the errors, prints to standard error and passes each line to an
 * optional listener. Both `Write` overloads end in the one that takes finished text, which does
 * its work under a single lock.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

// Named enumerations print through this, and <fmt/core.h> only declares it.
template fmt::appender fmt::formatter<fmt::string_view>::format(const fmt::string_view&, fmt::format_context&) const;

namespace {

struct LogState {
    LogState() { Logger.set_pattern("%H:%M:%S.%e [%l] %v"); }

    // Recursive because the listener runs under the lock and may itself write a line.
    std::recursive_mutex Mutex;
    // This sink does no locking of its own and relies on `Mutex`.
    spdlog::logger Logger{"log", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    Log::Listener Listener;
    int Errors = 0;
};

// Never destroyed: a worker thread may still write while the process exits.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

spdlog::level::level_enum Convert(Log::Level level) {
    // Indexed by the level's number, so the order must match `Log::Level`.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return LEVELS[ToInt(level)];
}

} // namespace

void Log::Write(Level level, std::string_view line) {
    LogState& state = State();
    std::scoped_lock lock(state.Mutex);
    state.Errors += level == Level::Error;
    state.Logger.log(Convert(level), line);
    if (state.Listener) state.Listener(level, line);
}

void Log::Write(Level level, fmt::string_view pattern, fmt::format_args args) {
    // Formatting happens before the lock is taken.
    fmt::memory_buffer line;
    fmt::vformat_to(std::back_inserter(line), pattern, args);
    Write(level, {line.data(), line.size()});
}

void Log::SetPrintedLevel(Level level) {
    // Limits printing alone: quieter levels are still counted and still reach the listener.
    State().Logger.set_level(Convert(level));
}

void Log::SetListener(Listener listener) {
    std::scoped_lock lock(State().Mutex);
    State().Listener = std::move(listener);
}

int Log::ErrorCount() {
    std::scoped_lock lock(State().Mutex);
    return State().Errors;
}

void Log::ResetErrorCount() {
    std::scoped_lock lock(State().Mutex);
    State().Errors = 0;
}
