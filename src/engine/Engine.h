#pragma once

#include <functional>

/// Runs the game frame by frame. It needs neither a window nor a sound device.
class Engine {
public:
    /// One frame of `seconds` of real time: a pending scene load, posted messages, pending starts, the interface's
    /// input, fixed steps, frame hooks, routines, agents and animation, late hooks, `draw`, end-of-frame routines.
    /// While paused, game time stands and only the interface and components that ask for it go on.
    static void Step(double seconds, const std::function<void()>& draw = {});

    /// Runs `message` at the start of the next frame, never inside this call. Main thread only.
    static void Post(std::function<void()> message);

    /// Pauses nest: the first sends the pause notice, and the matching last `Resume` the one that ends it.
    static void Pause();
    static void Resume();
    static bool IsPaused();

    /// Asks the program to end after this frame.
    static void Quit();
    static bool IsQuitting();

    /// Destroys every node and returns to the state before the first frame.
    static void Shutdown();

    /// What the window's frame limiter aims for.
    static inline int TargetFrameRate = 60;
    static inline bool VerticalSync = false;

private:
    static void AdvanceTime(double seconds);
    static void RunFixedSteps();
};
