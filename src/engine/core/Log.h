#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

#include "engine/core/Enum.h"

/// Named enumerations print as their names.
template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(EnumName(value), context);
    }
};

/// The log, written to standard error. Patterns are fmt's. Any thread may write.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Listener = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> pattern, Args&&... args) {
        Write(Level::Info, pattern, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
        Write(Level::Warning, pattern, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> pattern, Args&&... args) {
        Write(Level::Error, pattern, fmt::make_format_args(args...));
    }
    static void Write(Level level, std::string_view line);

    /// Lines below this level are not printed; the listener still hears them.
    static void SetPrintedLevel(Level level);
    /// Hears every line; empty removes it.
    static void SetListener(Listener listener);
    /// Error lines written since the program started.
    static int ErrorCount();

private:
    static void Write(Level level, fmt::string_view pattern, fmt::format_args args);
};
