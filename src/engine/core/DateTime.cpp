/*
 * Converts between ticks, calendar dates, Unix seconds and text. Dates go through std::chrono,
 * which counts days from 1970, while ticks count from year 1, so a fixed offset joins the two.
 * `Parse` ends in `FromDate` and that in `FromUnixSeconds`, where the range is enforced; the
 * getters and `ToString` go the other way through `Calendar`.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/Format.h"

namespace {

constexpr int64_t DAYS_BEFORE_1970 = 719'162;
constexpr int64_t SECONDS_BEFORE_1970 = DAYS_BEFORE_1970 * 86400;

std::chrono::year_month_day Calendar(DateTime time) {
    // The division drops the time of day. Tick 0 gives day -719162, which is 1 January of year 1.
    return std::chrono::sys_days(std::chrono::days(time.Ticks / TimeSpan::TICKS_PER_DAY - DAYS_BEFORE_1970));
}

std::chrono::year_month_day Calendar(int year, int month, int day) {
    return {std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto LIMIT = static_cast<double>(DateTime::MAX_TICKS);
    // NaN is caught first because it has no rounded value, and clamping before rounding keeps the
    // result within 64 bits.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * TICKS_PER_SECOND, -LIMIT, LIMIT))};
}

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = std::chrono::sys_days(Calendar(year, month, day)).time_since_epoch().count();
    // 1970-01-02 01:00 is day 1, so (1 * 24 + 1) * 3600 = 90000 seconds.
    return FromUnixSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t LAST = MAX_TICKS / TimeSpan::TICKS_PER_SECOND - SECONDS_BEFORE_1970;
    // Clamping comes before the addition, so even extreme inputs cannot overflow.
    return {(std::clamp(seconds, -SECONDS_BEFORE_1970, LAST) + SECONDS_BEFORE_1970) * TimeSpan::TICKS_PER_SECOND};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.ends_with('Z')) text.remove_suffix(1);
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int used = 0;
    // Each %n notes how far a complete form reached: the date, then the minutes, then the seconds.
    // "2026-03-05T12" stops at 10 of 13 characters and is refused.
    std::sscanf(std::string(text).c_str(), "%4u-%2u-%2u%n%*1[T ]%2u:%2u%n:%2u%n", &year, &month, &day, &used, &hour,
                &minute, &used, &second, &used);
    const bool whole = used > 0 && static_cast<size_t>(used) == text.size();
    // The year is unsigned, so 0 wraps to a huge number and one comparison admits just 1 to 9999.
    if (!whole || year - 1 > 9998 || !Calendar(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return FromDate(year, month, day, hour, minute, second);
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(Calendar(*this).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(Calendar(*this).day());
}

int64_t DateTime::UnixSeconds() const {
    return Ticks / TimeSpan::TICKS_PER_SECOND - SECONDS_BEFORE_1970;
}

std::string DateTime::ToString(std::string_view pattern) const {
    // The first match wins, so "yyyy" must stand before "yy". Every name has at least two letters,
    // which leaves length 1 to mean a literal character.
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"yy", Year() % 100}, {"MM", Month()},
                                                       {"dd", Day()},    {"HH", Hour()},       {"mm", Minute()},
                                                       {"ss", Second()}};
    std::string text;
    while (!pattern.empty()) {
        const auto* field = std::ranges::find_if(fields, [&](const auto& f) { return pattern.starts_with(f.first); });
        const size_t length = field == std::end(fields) ? 1 : field->first.size();
        text += length == 1 ? std::string(1, pattern[0]) : Format(length == 4 ? "{0:D4}" : "{0:D2}", field->second);
        pattern.remove_prefix(length);
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    const int64_t from = std::clamp<int64_t>(Ticks, 0, MAX_TICKS);
    // The span is cut to the room left on either side: 5 ticks minus 9 gives 0, which is "never".
    return {from + std::clamp(span.Ticks, -from, MAX_TICKS - from)};
}
