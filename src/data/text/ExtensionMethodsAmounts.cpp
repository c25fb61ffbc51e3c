/*
 * Turns amounts into short texts and back, and versions into comparable numbers. An amount is
 * split into a decimal mantissa and a power of ten; the power divided by three picks the unit, and
 * its remainder tells how many digits stand before the point. Reading reverses this through the
 * same unit tables, so both directions must be given the same `CurrencyType`.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "data/tables/Cell.h"
#include "data/text/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace {

/// No unit, then one for each of the letters, then "AA", "AB" and so on.
ExtensionMethods::Units MakeUnits(std::string_view letters) {
    ExtensionMethods::Units units;
    // Slot 0 stays empty for amounts below 1000. With 26 letters, "Z" is slot 26 and "AA" slot 27;
    // the last slot, 102, serves the largest double, whose exponent is 308.
    size_t index = 1;
    for (char letter : letters) units[index++] = std::string(1, letter);
    for (int pair = 0; index < units.size(); ++pair) {
        units[index++] = {static_cast<char>('A' + pair / 26), static_cast<char>('A' + pair % 26)};
    }
    return units;
}

const ExtensionMethods::Units& UnitsOf(ExtensionMethods::CurrencyType type) {
    return type == ExtensionMethods::CurrencyType::SI ? ExtensionMethods::SI : ExtensionMethods::CurrencyUnits;
}

/// Divides, rounding halves up.
int64_t RoundOff(int64_t digits, int64_t divisor) {
    return (digits + divisor / 2) / divisor;
}

struct Scientific {
    int64_t Millionths = 0; ///< The mantissa, from 1.000000 to 9.999999.
    int Exponent = 0;
};

// Rounds in decimal from 15 significant digits. Rounding the binary value, as printf does, gives other texts.
Scientific ToScientific(double magnitude) {
    char text[32];
    // One digit before the point and 14 after it make a 15-digit integer: 1234.5 gives
    // 123450000000000, which rounds to 1234500 millionths with exponent 3.
    const char* end = std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific, 14).ptr;
    int64_t digits = 0;
    const char* at = text;
    for (; *at != 'e'; ++at) {
        if (*at != '.') digits = digits * 10 + (*at - '0');
    }
    Scientific number{RoundOff(digits, 100'000'000)};
    // Skips the "e" and the sign, which is a plus because the caller passes magnitudes of at least
    // 1.
    std::from_chars(at + 2, end, number.Exponent);
    // Rounding can carry into a new digit: 999999.96 rounds to 10.000000 and becomes 1.000000 with
    // exponent 6, so it prints as "1B".
    return number.Millionths < 10'000'000 ? number : Scientific{1'000'000, number.Exponent + 1};
}

} // namespace

const ExtensionMethods::Units ExtensionMethods::CurrencyUnits = MakeUnits("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const ExtensionMethods::Units ExtensionMethods::SI = MakeUnits("KMGTPEZY");

std::string ExtensionMethods::ToCurrencyString(double number, CurrencyType type) {
    if (std::isinf(number)) return "Infinity";
    if (std::isnan(number)) Log::Warning("Failed - ToCurrencyString(NaN)");
    // Negated so that NaN, which fails every ordered comparison, ends here too.
    if (!(std::abs(number) >= 1)) return std::string(Zero);

    const auto [millionths, exponent] = ToScientific(std::abs(number));
    // Small amounts lose their fraction: 999.9 prints as "999".
    if (exponent < 3) return std::to_string(static_cast<int>(number));

    constexpr int64_t MILLIONTHS_PER_HUNDREDTH[] = {10'000, 1'000, 100};
    // 12345 has 1234500 millionths and exponent 4, so the divisor is 1000 and the 1235 hundredths
    // print as "12.35A".
    const int64_t hundredths = RoundOff(millionths, MILLIONTHS_PER_HUNDREDTH[exponent % 3]);
    // The whole part alone carries the sign. It is at least 1 in size, so the sign is not lost to
    // a zero.
    const int64_t whole = number < 0 ? -hundredths / 100 : hundredths / 100;
    const std::string& unit = UnitsOf(type)[exponent / 3];
    if (hundredths % 100 == 0) return fmt::format("{}{}", whole, unit);
    return fmt::format("{}.{:02}{}", whole, hundredths % 100, unit);
}

double ExtensionMethods::ToCurrencyDouble(std::string_view text, CurrencyType type) {
    double number = 0;
    if (ReadCell(text, number) == CellFit::Exact) return number;
    // Without a digit, `npos + 1` wraps to 0 and the whole text counts as the unit.
    const size_t unitStart = text.find_last_of("0123456789") + 1;
    const Units& units = UnitsOf(type);
    const auto unit = std::ranges::find(units, text.substr(unitStart));
    if (unit == units.end() || ReadCell(text.substr(0, unitStart), number) != CellFit::Exact) {
        throw std::invalid_argument("Failed currency string");
    }
    // The unit's slot is its power of 1000: "1.50A" gives 1.5 times 10 to the 3rd.
    return number * std::pow(10.0, 3 * (unit - units.begin()));
}

int ExtensionMethods::GetExponentValue(double number) {
    const double logarithm = std::log10(number);
    // Zero and negative numbers have no finite logarithm. Below 1 the result is negative: 0.05
    // gives -2.
    return std::isfinite(logarithm) ? static_cast<int>(std::floor(logarithm)) : 0;
}

uint64_t ExtensionMethods::MakeVersion(std::string_view version) {
    Splitter parts(version, '.');
    double sum = 0;
    // "1.2.3" becomes 10020003. The order holds while the second part stays below 1000 and the
    // third below 10000.
    for (double weight : {10'000'000, 10'000, 1}) {
        const std::optional<std::string_view> part = parts.Next();
        double number = 0;
        if (!part || ReadCell(*part, number) != CellFit::Exact) return 0;
        sum += number * weight;
    }
    // A fourth part makes the shape wrong.
    return parts.Next() ? 0 : Truncate<uint64_t>(sum);
}
