#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

#include "engine/core/Enum.h"

/// Named enumerations print as their names.
template <NamedEnum E>
struct fmt::formatter<E> {
    constexpr auto parse(fmt::format_parse_context& context) const { return context.begin(); }
    auto format(E value, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "{}", EnumName(value));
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
    /// Error lines written since the program started, or since the count was last reset.
    static int ErrorCount();
    static void ResetErrorCount();

private:
    static void Write(Level level, fmt::string_view pattern, fmt::format_args args);
};
