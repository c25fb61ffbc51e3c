#pragma once

#include <cstddef>
#include <vector>

#include "data/tables/TableEnums.h"

/// Something that can advance an achievement or a daily mission.
struct EventEntity {
    Enum_CollectionEvent CollectionType;
    double Value;
};

/// The queue between whatever makes progress and the goals that track it. The game manager drains it every frame.
class EventCollecter {
public:
    static void Enqueue(Enum_CollectionEvent type, double value);
    static bool Any() { return !events.empty(); }
    /// The oldest event; ask `Any` first.
    static EventEntity Dequeue();
    static void Clear();

private:
    // The storage is reused once drained, so steady tapping allocates nothing.
    static inline std::vector<EventEntity> events;
    static inline size_t oldest = 0;
};
