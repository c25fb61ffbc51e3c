#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

/// Declares a scoped enumeration whose members convert to and from their names:
///
///     NAMED_ENUM(eSeason, None = -1, Spring, Summer, Max);
///
/// An explicit value must be a decimal number. Inside a class, use NAMED_MEMBER_ENUM.
#define NAMED_ENUM(Type, ...) NAMED_ENUM_DECLARATION(, Type, __VA_ARGS__)
#define NAMED_MEMBER_ENUM(Type, ...) NAMED_ENUM_DECLARATION(friend, Type, __VA_ARGS__)

#define NAMED_ENUM_DECLARATION(linkage, Type, ...)             \
    enum class Type { __VA_ARGS__ };                           \
    linkage constexpr std::string_view EnumDeclaration(Type) { \
        return #__VA_ARGS__;                                   \
    }                                                          \
    static_assert(true)

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

struct EnumMember {
    std::string_view Name;
    int Value = 0;
};

namespace detail {

constexpr size_t CountEnumMembers(std::string_view declaration) {
    size_t count = declaration.ends_with(',') ? 0 : 1;
    for (char c : declaration) count += c == ',';
    return count;
}

template <size_t Count>
constexpr std::array<EnumMember, Count> ParseEnumMembers(std::string_view text) {
    std::array<EnumMember, Count> members{};
    size_t at = 0;
    int value = 0;
    for (EnumMember& member : members) {
        while (text[at] == ' ') ++at;
        const size_t start = at;
        while (at < text.size() && text[at] != ' ' && text[at] != '=' && text[at] != ',') ++at;
        member.Name = text.substr(start, at - start);
        int sign = 1;
        for (; at < text.size() && text[at] != ','; ++at) {
            if (text[at] == '=') value = 0;
            if (text[at] == '-') sign = -1;
            if (text[at] >= '0' && text[at] <= '9') value = value * 10 + sign * (text[at] - '0');
        }
        member.Value = value++;
        ++at;
    }
    return members;
}

template <NamedEnum E>
inline constexpr auto ENUM_MEMBERS = ParseEnumMembers<CountEnumMembers(EnumDeclaration(E{}))>(EnumDeclaration(E{}));

} // namespace detail

/// Every member, in the order of the declaration.
template <NamedEnum E>
constexpr std::span<const EnumMember> EnumMembers() {
    return detail::ENUM_MEMBERS<E>;
}

/// The member's name; empty for a value that has none.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.Value == static_cast<int>(value)) return member.Name;
    }
    return {};
}

/// The value when it names a member, else `fallback`: stored numbers can come from a version with other members.
template <NamedEnum E>
constexpr E KnownOr(E value, E fallback) {
    return EnumName(value).empty() ? fallback : value;
}

/// The member with exactly this name.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.Name == name) return static_cast<E>(member.Value);
    }
    return std::nullopt;
}

/// The member's number, for indexing and ordering.
template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}
