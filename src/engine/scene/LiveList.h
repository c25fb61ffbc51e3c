#pragma once

#include <algorithm>
#include <vector>

/// The live components of one kind, for the system that steps them. Members may join and leave while it is being run.
template <class T>
class LiveList {
public:
    void Add(T& member) { members.push_back(&member); }

    void Remove(T& member) {
        std::ranges::replace(members, &member, nullptr);
        hasGaps = true;
    }

    /// Those who join meanwhile are visited too.
    void ForEach(auto&& visit) {
        if (depth++ == 0 && std::exchange(hasGaps, false)) std::erase(members, nullptr);
        for (size_t i = 0; i < members.size(); ++i) {
            if (members[i]) visit(*members[i]);
        }
        --depth;
    }

private:
    std::vector<T*> members;
    int depth = 0;
    bool hasGaps = false;
};
