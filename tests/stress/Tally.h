#pragma once

#include <array>
#include <string_view>

/// Counts by name what the random player came across. It holds no pointers, so that all starts of a run can share one.
class Tally {
public:
    /// Gives the new count.
    int Add(std::string_view kind, std::string_view name);
    int Count(std::string_view kind, std::string_view name) const;
    /// One line for each kind.
    void Print() const;

private:
    struct Entry {
        std::array<char, 16> Kind;
        std::array<char, 96> Name;
        int Count;
    };

    size_t Find(std::string_view kind, std::string_view name) const;

    std::array<Entry, 4096> entries{};
};
