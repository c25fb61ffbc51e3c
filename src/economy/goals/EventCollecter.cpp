/*
 * Dequeuing moves an index through the vector instead of shifting it, and empties the vector once
 * the last event is taken.
 */
#include "economy/goals/EventCollecter.h"

void EventCollecter::Enqueue(Enum_CollectionEvent type, double value) {
    events.push_back({type, value});
}

void EventCollecter::Clear() {
    events.clear();
    oldest = 0;
}

EventEntity EventCollecter::Dequeue() {
    const EventEntity event = events.at(oldest);
    if (++oldest == events.size()) {
        events.clear();
        oldest = 0;
    }
    return event;
}
