#pragma once

#include <cstdint>

/// The one generator behind every draw of the game, so that a seed repeats a run. Main thread only.
class Random {
public:
    static void Seed(uint64_t seed);
    /// From `min` up to but not including `end`; `min` when the range is empty.
    static int Range(int min, int end);
    static float Range(float min, float max);
    /// From 0 up to but not including 1.
    static double Value();
};
