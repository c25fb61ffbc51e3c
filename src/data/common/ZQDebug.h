#pragma once

#include <cstdint>
#include <string_view>

/// A logger of coloured lines for developers, filtered by mode and category. The game itself writes to `Log`.
class ZQDebug {
public:
    enum class eLogMode { Debug, ReleaseLog, ReleaseNonLog };
    /// Bits of a mask.
    enum class eCategory : int32_t {
        None = 0,
        Renderer = 2,
        ScorePlayer = 4,
        TouchInput = 8,
        Note = 16,
        Buff = 32,
        Reserved = 64,
        Others = 128,
        All = INT32_MAX,
    };
    friend constexpr eCategory operator|(eCategory a, eCategory b) {
        return static_cast<eCategory>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
    }

    static void Log(std::string_view text, eCategory category);
    /// Ignores the category mask, and writes to the trace output too.
    static void LogC(std::string_view text, std::string_view color);

    static inline eLogMode m_LogMode = eLogMode::Debug;
    static eCategory m_Category;
};
