#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    /// Rounded to a tick and clamped to the span of the calendar; NaN gives zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds) { return FromSeconds(milliseconds / 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalMilliseconds() const { return static_cast<double>(Ticks) / TICKS_PER_MILLISECOND; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TICKS_PER_SECOND; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / TICKS_PER_MINUTE; }
    double TotalHours() const { return static_cast<double>(Ticks) / TICKS_PER_HOUR; }
    double TotalDays() const { return static_cast<double>(Ticks) / TICKS_PER_DAY; }

    // The places of a clock face, each within the next larger unit.
    int Days() const { return static_cast<int>(Ticks / TICKS_PER_DAY); }
    int Hours() const { return static_cast<int>(Ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TICKS_PER_SECOND % 60); }

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    TimeSpan operator-() const { return {-Ticks}; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    int64_t Ticks = 0;
};

/// A moment in ticks of 100 ns from the start of year 1, in no particular time zone. The default, which is the
/// minimum, means "never". Arithmetic stays within the years 1 to 9999.
struct DateTime {
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(int64_t seconds);
    /// Reads "2026-03-05", optionally followed by "T" or a space, "12:00" or "12:00:00", and "Z".
    static std::optional<DateTime> Parse(std::string_view text);

    bool IsNever() const { return Ticks == 0; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::TICKS_PER_DAY}; }
    /// The midnight that began this day.
    DateTime Date() const { return {Ticks - TimeOfDay().Ticks}; }
    int64_t UnixSeconds() const;
    /// Replaces yyyy, yy, MM, dd, HH, mm and ss in the pattern.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }

    int64_t Ticks = 0;
};
