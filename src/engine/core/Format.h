#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Enum.h"

/// One argument of `Format`. Texts are borrowed for the call.
struct FormatArgument {
    FormatArgument(std::string_view text) : Value(text) {}
    FormatArgument(const std::string& text) : Value(std::string_view(text)) {}
    FormatArgument(const char* text) : Value(std::string_view(text)) {}
    FormatArgument(bool flag) : Value(std::string_view(flag ? "True" : "False")) {}
    FormatArgument(std::signed_integral auto number) : Value(static_cast<int64_t>(number)) {}
    FormatArgument(std::unsigned_integral auto number) : Value(static_cast<uint64_t>(number)) {}
    FormatArgument(float number) : Value(number) {}
    FormatArgument(double number) : Value(number) {}
    FormatArgument(NamedEnum auto member) : Value(EnumName(member)) {}

    std::variant<std::string_view, int64_t, uint64_t, float, double> Value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills a pattern from the text table: "{0}", "{1:D2}", "{0:00}", "{0:0.##}", "{0:F2}", "{0:N2}", "{0:G5}".
/// Numbers round in decimal, halves away from zero, from 7 digits of a float and 15 of a double. Stray braces and
/// places without an argument stay as they are. Nothing depends on the locale.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return FormatList(pattern, arguments);
}

/// Lowers the letters A to Z only.
std::string ToLower(std::string_view text);
