#pragma once

#include <optional>
#include <vector>

#include "engine/core/DateTime.h"

/// When each plant, kind of friend, skill and grade first appeared in the running garden.
class Diary {
public:
    enum class Kind { Plant, Friend, Skill, Grade };
    struct Entry {
        TimeSpan Age;
        Kind Type;
        int ID;
        int TreeLevel;
    };

    /// Notes whatever is new since the last look.
    void Look(TimeSpan age);
    std::optional<TimeSpan> When(Kind type, int id) const;
    const std::vector<Entry>& Entries() const { return entries; }
    /// The tree has its last grade, and every plant and every single animal is there.
    static bool IsGardenComplete();

    /// The tables must be loaded.
    void Print() const;

private:
    std::vector<Entry> entries;
};
