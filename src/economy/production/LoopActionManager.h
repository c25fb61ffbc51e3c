#pragma once

#include <functional>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"

/// Runs actions at fixed intervals of steady real time, which no change of the device's clock disturbs. Missed
/// periods are not made up. A handler may change an interval, but must not add or remove an action.
class LoopActionManager {
public:
    /// Gives an ID that is never used again. Without a delay the action first runs at the next update; with one,
    /// after the delay and an interval.
    static int AddAction(TimeSpan interval, std::function<void()> handler, int delayMilliseconds = 0);
    /// The new interval counts from the action's last run.
    static void UpdateInterval(int id, TimeSpan interval);
    static bool RemoveAction(int id);
    static void Update();

private:
    struct ActionInfo {
        bool IsFirstCall;
        TimeSpan interval;
        /// Steady time of the last run.
        TimeSpan updateTime;
        std::function<void()> Handler;
    };

    static inline int actionID = 0;
    static inline OrderedMap<int, ActionInfo> actions;
};
