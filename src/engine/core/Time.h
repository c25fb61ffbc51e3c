#pragma once

#include "engine/core/Clock.h"

/// The game's view of time, in seconds. Inside a fixed step, `Now` and `Delta` describe that step.
class Time {
public:
    static constexpr float FIXED_STEP = 0.02f;
    /// The longest step a frame takes, so that a stall or a resume is no jump.
    static constexpr float MAX_FRAME_STEP = 0.25f;

    /// How fast game time runs; 0 stops it, and the fixed steps with it.
    static inline float Scale = 1;

    /// Game time since the start.
    static double Now() { return inFixedStep ? fixedNow : now; }
    static float Delta() { return inFixedStep ? FIXED_STEP : delta; }
    /// Game time as if `Scale` were always 1.
    static double Unscaled() { return unscaledNow; }
    static float UnscaledDelta() { return inFixedStep && Scale > 0 ? FIXED_STEP / Scale : unscaledDelta; }
    /// Game time since the scene was loaded; 0 in its first frame.
    static double SinceSceneLoad() { return now - sceneLoadedAt; }
    static int64_t Frame() { return frame; }

    /// Steady time, which counts through pauses and suspends.
    static double Real() { return Clock::Current().SteadySeconds(); }
    static DateTime UtcNow() { return Clock::Current().UtcNow(); }
    static DateTime LocalNow() { return UtcNow() + Clock::Current().UtcOffset(); }

private:
    friend class Engine;

    static inline double now = 0;
    static inline double fixedNow = 0;
    static inline double unscaledNow = 0;
    static inline double sceneLoadedAt = 0;
    static inline float delta = 0;
    static inline float unscaledDelta = 0;
    static inline int64_t frame = 0;
    static inline bool inFixedStep = false;
};
