/*
 * Fills numbered places in a pattern without using the locale. `FormatList` copies the pattern and
 * hands each opening brace to `AppendPlace`, which finds the argument and its style. Numbers then
 * become a `Decimal`, which is rounded and written digit by digit, so rounding works on decimal
 * digits and not on binary fractions.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
// The largest unsigned 64-bit number has 20 digits, so integers are not rounded by default.
constexpr int INTEGER_DIGITS = 20;
constexpr int MAX_PRECISION = 99;

/// A number as decimal digits: 0.d1d2d3... times ten to the power of `point`.
class Decimal {
public:
    explicit Decimal(std::integral auto number) : negative(std::cmp_less(number, 0)) {
        // Negating in unsigned arithmetic also works for the lowest 64-bit value, which has no
        // positive counterpart.
        const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
        // 1200 starts with four digits and point 4; trimming leaves "12" and point 4.
        count = point = static_cast<int>(std::to_chars(digits, std::end(digits), magnitude).ptr - digits);
        Trim();
    }

    // The number must be finite, since the loop below runs until it meets the 'e' of the exponent.
    Decimal(double number, int significant) : negative(number < 0) {
        char text[32];
        const char* end =
            std::to_chars(text, std::end(text), std::abs(number), std::chars_format::scientific, significant - 1).ptr;
        const char* at = text;
        for (; *at != 'e'; ++at) {
            if (*at != '.') digits[count++] = *at;
        }
        // `from_chars` takes a minus but no plus, so the plus is skipped.
        std::from_chars(at + (at[1] == '+' ? 2 : 1), end, point);
        ++point;
        Trim();
    }

    void AppendFixed(std::string& out, int minWhole, int minDecimals, int maxDecimals, bool grouped) {
        Keep(point + maxDecimals);
        // Checked after rounding, so -0.004 with two decimals gives "0.00" without a sign.
        if (negative && count > 0) out += '-';
        // `place` counts whole digits down to the units; a comma follows places 4, 7 and so on, as
        // in 1,234,567.
        for (int place = std::max(point, minWhole); place > 0; --place) {
            out += Digit(point - place);
            if (grouped && place > 1 && place % 3 == 1) out += ',';
        }
        const int decimals = std::max(minDecimals, count - point);
        if (decimals > 0) out += '.';
        for (int place = 0; place < decimals; ++place) out += Digit(point + place);
    }

    void AppendGeneral(std::string& out, int significant) {
        // Rounding comes first because a carry can raise the exponent: 99999.6 to five digits
        // becomes 1E+05.
        Keep(significant);
        const int exponent = point - 1;
        if (exponent > -5 && exponent < significant) return AppendFixed(out, 1, 0, MAX_PRECISION, false);
        point = 1;
        AppendFixed(out, 1, 0, MAX_PRECISION, false);
        out += exponent < 0 ? "E-" : "E+";
        Decimal(std::abs(exponent)).AppendFixed(out, 2, 0, 0, false);
    }

private:
    char Digit(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }

    // Rounds to the first `kept` digits, halves away from zero. For 9.996 and 3, the 6 rounds up,
    // the nines fall away, and a single 1 with the point moved to 2 gives 10. A negative count
    // leaves zero.
    void Keep(int kept) {
        if (kept >= count) return;
        const bool up = Digit(kept) >= '5';
        count = std::max(kept, 0);
        if (up) {
            while (count > 0 && digits[count - 1] == '9') --count;
            if (count > 0) {
                ++digits[count - 1];
            } else {
                digits[count++] = '1';
                ++point;
            }
        }
        Trim();
    }

    // Keeps the rule that the last digit is not 0; zero itself has no digits and point 0.
    void Trim() {
        while (count > 0 && digits[count - 1] == '0') --count;
        if (count == 0) point = 0;
    }

    char digits[24] = {};
    int count = 0;
    int point = 0;
    bool negative;
};

// Takes the number by value because the append methods round it in place.
void AppendNumber(std::string& out, Decimal number, int significant, std::string_view style) {
    if (style.empty()) return number.AppendGeneral(out, significant);
    if (style[0] == '0' || style[0] == '#') {
        const std::string_view whole = style.substr(0, style.find('.'));
        // "0.##" splits into "0" and "##": at least one whole digit, no forced decimals, at most
        // two. The minimum covers a style without a dot.
        const std::string_view decimals = style.substr(std::min(style.size(), whole.size() + 1));
        const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
        return number.AppendFixed(out, zeros(whole), zeros(decimals), static_cast<int>(decimals.size()),
                                  whole.find(',') != whole.npos);
    }
    const auto precision = [&](int fallback) {
        // When no number follows the letter, `fallback` keeps its value.
        std::from_chars(style.data() + 1, style.data() + style.size(), fallback);
        return std::clamp(fallback, 0, MAX_PRECISION);
    };
    // Clearing this bit makes an ASCII letter upper case, so "d2" works like "D2".
    switch (style[0] & ~0x20) {
        case 'D': return number.AppendFixed(out, std::max(precision(1), 1), 0, 0, false);
        case 'F': return number.AppendFixed(out, 1, precision(2), precision(2), false);
        case 'N': return number.AppendFixed(out, 1, precision(2), precision(2), true);
        default: return number.AppendGeneral(out, precision(0) > 0 ? precision(0) : significant);
    }
}

template <class T>
void AppendValue(std::string& out, T value, std::string_view style) {
    if constexpr (std::same_as<T, std::string_view>) {
        out += value;
    } else if constexpr (std::integral<T>) {
        AppendNumber(out, Decimal(value), INTEGER_DIGITS, style);
    } else if (!std::isfinite(value)) {
        out += std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    } else {
        const int significant = std::same_as<T, float> ? FLOAT_DIGITS : DOUBLE_DIGITS;
        AppendNumber(out, Decimal(value, significant), significant, style);
    }
}

/// Fills the place that `pattern` starts with and returns its length, or 0 when it is none.
size_t AppendPlace(std::string& out, std::string_view pattern, std::span<const FormatArgument> arguments) {
    const size_t close = pattern.find('}');
    if (close == pattern.npos) return 0;
    const char* end = pattern.data() + close;
    size_t index = 0;
    const auto [rest, error] = std::from_chars(pattern.data() + 1, end, index);
    // Returning 0 makes the caller copy the brace as plain text, as for "{x}" or an index without
    // an argument.
    if (error != std::errc() || index >= arguments.size() || (rest != end && *rest != ':')) return 0;
    const std::string_view style = rest == end ? std::string_view() : std::string_view(rest + 1, end);
    std::visit([&](auto value) { AppendValue(out, value, style); }, arguments[index].Value);
    return close + 1;
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string out;
    while (!pattern.empty()) {
        size_t used = pattern[0] == '{' ? AppendPlace(out, pattern, arguments) : 0;
        if (used == 0) {
            out += pattern[0];
            used = 1;
        }
        // Only the pattern is scanned, so braces inside an argument are not filled in turn.
        pattern.remove_prefix(used);
    }
    return out;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}
