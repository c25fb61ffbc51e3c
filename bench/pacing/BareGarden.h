#pragma once

#include <filesystem>

#include "engine/core/Time.h"

/// A new player's game with nothing to look at: the real game manager, units, world clock and save, but no island,
/// interface, tutorial or services, and nothing walks or falls. An hour of it takes a fraction of a second.
class BareGarden {
public:
    BareGarden();
    ~BareGarden();

    /// Starts the main scene from the save, in the morning, and collects the pay for the absence.
    void Open();
    void RunSecond();
    /// Saves and leaves the main scene until `reopening`.
    void CloseUntil(TimeSpan reopening);

    /// Since the game was first opened, at 08:00 UTC.
    TimeSpan Age() const { return TimeSpan::FromSeconds(clock.SteadySeconds()); }

private:
    SimulatedClock clock{DateTime::FromDate(2026, 3, 5, 8)};
    std::filesystem::path dataFolder;
    TimeSpan away;
};
