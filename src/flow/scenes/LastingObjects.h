#pragma once

/// Makes the objects that live across scenes, each only when it is missing.
struct LastingObjects {
    /// The bridge to the activity, the platform facade and the save store.
    static void CreateServices();
    /// Those, the sound player and the hold-tap manager.
    static void CreateAll();
};
