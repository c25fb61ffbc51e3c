#pragma once

#include "engine/scene/Routine.h"

class Component;

/// Keeps and resumes the running routines. The game reaches it through `Component`.
class Routines {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAll(const Component& owner);

    /// Resumes each routine whose wait is over, once at most.
    static void ResumeDue();
    static void ResumeEndOfFrame();
    /// Frees those that have ended.
    static void Sweep();

    struct Running;

private:
    static void Resume(Running& running);
};
