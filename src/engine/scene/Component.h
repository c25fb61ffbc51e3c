#pragma once

#include <array>
#include <exception>
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

class Node;

/// A behaviour on a node, made by `Node::Add`. The hooks run in this order:
///
///     OnAwake        once, when its node is first active; the fields set by its template or scene are in place
///     OnEnable       whenever it becomes live: enabled, on a node that is active with all its ancestors
///     OnStart        once, before its first step; never inside the call that made it live
///     OnFixedStep    every 0.02 s of game time
///     OnFrame        every frame, after the fixed steps
///     OnLateFrame    every frame, after all frame hooks, routines and animation
///     OnDisable      whenever it stops being live
///     OnDestroy      once, if it ever woke
///
/// When several nodes become active together, all their creation hooks run, in tree order, before any enable hook.
/// Hooks that a class does not override cost nothing. An exception ends the hook and is logged as an error.
class Component : public Object {
public:
    /// Not yet known in the constructor.
    Node& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live; }
    /// Removes it from its node. Safe anywhere, its own hooks included.
    void Destroy();

    /// Runs the routine at once, up to its first wait. It ends when its node becomes inactive or this is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    virtual void OnAwake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// The game goes to the background (true) or comes back (false).
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Whether its frame hooks go on while the game is paused, as those of a system sheet must.
    virtual bool RunsWhilePaused() const { return false; }

    /// Runs `action`, logging what it throws.
    void Guarded(auto&& action) const {
        try {
            action();
        } catch (const std::exception& failure) {
            LogFailure(failure);
        }
    }

protected:
    Component() = default;
    /// A copy, as made by `Node::Duplicate`, has a life of its own ahead of it.
    Component(const Component& original) : Object(original), kind(original.kind), enabled(original.enabled) {}

private:
    friend class Engine;
    friend class Node;

    enum Step { FixedStep, Frame, LateFrame, STEP_COUNT };

    /// What is known of a concrete class.
    struct Kind {
        std::array<bool, STEP_COUNT> Steps;
        bool Starts;
        std::unique_ptr<Component> (*Copy)(const Component&);
    };

    template <class T>
    static const Kind& KindOf() {
        using Unchanged = void (Component::*)();
        static constexpr Kind KIND{{!requires {requires std::same_as<decltype(&T::OnFixedStep), Unchanged>;
    }
    , !requires { requires std::same_as<decltype(&T::OnFrame), Unchanged>; }
    , !requires { requires std::same_as<decltype(&T::OnLateFrame), Unchanged>; }
}, !requires {
    requires std::same_as<decltype(&T::OnStart), Unchanged>;
}
, [](const Component& original) -> std::unique_ptr<Component> {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
    } else {
        return nullptr;
    }
}
}
;
return KIND;
}

static void RunPendingStarts();
static void RunStep(Step step, bool paused = false);

void Wake();
void UpdateLiveness();
void JoinSteps();
void LeaveSteps();
void Finish();
void LogFailure(const std::exception& failure) const;

Node* owner = nullptr;
const Kind* kind = nullptr;
std::array<int, STEP_COUNT> stepIndex{-1, -1, -1};
bool enabled = true;
bool awake = false;
bool live = false;
bool started = false;
bool hasRoutines = false;
bool dying = false;
}
;
