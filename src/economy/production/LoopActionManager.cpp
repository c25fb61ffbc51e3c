/*
 * Calls registered handlers at their intervals, measured in real time and checked whenever
 * `Update` runs.
 */
#include "economy/production/LoopActionManager.h"

#include <utility>

#include "engine/core/Time.h"

namespace {

TimeSpan Now() {
    return TimeSpan::FromSeconds(Time::Real());
}

} // namespace

int LoopActionManager::AddAction(TimeSpan interval, std::function<void()> handler, int delayMilliseconds) {
    // Without a delay the start lies one interval back, so the handler runs at the next `Update`.
    const TimeSpan offset = delayMilliseconds > 0 ? TimeSpan::FromMilliseconds(delayMilliseconds) : -interval;
    actions[actionID] = {true, interval, Now() + offset, std::move(handler)};
    return actionID++;
}

void LoopActionManager::UpdateInterval(int id, TimeSpan interval) {
    if (ActionInfo* action = actions.Find(id)) action->interval = interval;
}

bool LoopActionManager::RemoveAction(int id) {
    return actions.Erase(id);
}

void LoopActionManager::Update() {
    const TimeSpan now = Now();
    for (auto& [id, action] : actions) {
        const bool isFirstCall = std::exchange(action.IsFirstCall, false);
        const TimeSpan due = isFirstCall ? action.updateTime : action.updateTime + action.interval;
        if (due > now) continue;
        if (action.Handler) action.Handler();
        // Counts from this call, not from the due time: after a 5 second pause, a 1 second action
        // runs once, not five times.
        action.updateTime = now;
    }
}
