#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/// The live components of one kind, for the system that steps them. Members may join and leave while it is being run.
template <class T>
class LiveList {
public:
    /// Room enough that members joining in a frame of the full garden do not grow it.
    LiveList() { members.reserve(1024); }

    /// Outside a run it first closes the gaps, which would otherwise pile up while nothing runs it.
    void Add(T& member) {
        if (depth == 0 && std::exchange(hasGaps, false)) std::erase(members, nullptr);
        members.push_back(&member);
    }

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
