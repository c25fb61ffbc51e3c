#include "engine/scene/Component.h"

#include <cxxabi.h>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scenes.h"

namespace {

/// The components that get one kind of step, in the order they joined. One that leaves makes a gap, so that leaving
/// is safe while the list is being run.
struct StepList {
    /// Room for the components of the full garden, so that one that wakes in a frame does not grow the list.
    StepList() { Members.reserve(4096); }

    std::vector<Component*> Members;
    bool HasGaps = false;
};

std::array<StepList, 3> stepLists;
std::vector<Handle<Component>> pendingStarts = [] {
    std::vector<Handle<Component>> list;
    list.reserve(256);
    return list;
}();

} // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    UpdateLiveness();
}

void Component::Destroy() {
    if (std::exchange(dying, true)) return;
    UpdateLiveness();
    Finish();
    Retire();
    owner->Release(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    hasRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Routines::StopAll(*this);
}

void Component::Wake() {
    if (awake || dying || !owner->IsActiveInTree()) return;
    awake = true;
    Guarded([this] { OnAwake(); });
}

void Component::UpdateLiveness() {
    const bool shouldLive = awake && enabled && !dying && owner->IsActiveInTree();
    if (shouldLive == live) return;
    live = shouldLive;
    if (!live) {
        LeaveSteps();
        return Guarded([this] { OnDisable(); });
    }
    if (started || (!kind->Starts && kind->Steps == decltype(kind->Steps){})) {
        JoinSteps();
    } else {
        pendingStarts.push_back(this);
    }
    Guarded([this] { OnEnable(); });
}

void Component::JoinSteps() {
    for (int step = 0; step < STEP_COUNT; ++step) {
        if (!kind->Steps[step] || stepIndex[step] >= 0) continue;
        stepIndex[step] = static_cast<int>(stepLists[step].Members.size());
        stepLists[step].Members.push_back(this);
    }
}

void Component::LeaveSteps() {
    for (int step = 0; step < STEP_COUNT; ++step) {
        if (stepIndex[step] < 0) continue;
        stepLists[step].Members[std::exchange(stepIndex[step], -1)] = nullptr;
        stepLists[step].HasGaps = true;
    }
}

void Component::Finish() {
    if (std::exchange(awake, false)) Guarded([this] { OnDestroy(); });
    StopAllRoutines();
}

void Component::RunPendingStarts() {
    // A start hook can make more components live; they start in this same pass.
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* component = pendingStarts[i];
        if (!component || !component->live || component->started || Scenes::IsLeaving(*component->owner)) continue;
        component->started = true;
        component->JoinSteps();
        component->Guarded([component] { component->OnStart(); });
    }
    pendingStarts.clear();
}

void Component::RunStep(Step step, bool paused) {
    RunPendingStarts();
    StepList& list = stepLists[step];
    if (std::exchange(list.HasGaps, false)) {
        std::erase(list.Members, nullptr);
        for (size_t i = 0; i < list.Members.size(); ++i) list.Members[i]->stepIndex[step] = static_cast<int>(i);
    }

    // A switch rather than a table of member pointers, which GCC 12 with the sanitizers reads as its first entry.
    const auto runHook = [step](Component& component) {
        switch (step) {
            case FixedStep: return component.OnFixedStep();
            case Frame: return component.OnFrame();
            case LateFrame: return component.OnLateFrame();
            case STEP_COUNT: return;
        }
    };
    for (size_t i = 0, count = list.Members.size(); i < count; ++i) {
        Component* component = list.Members[i];
        if (!component || Scenes::IsLeaving(*component->owner) || (paused && !component->RunsWhilePaused())) continue;
        component->Guarded([&] { runHook(*component); });
    }
}

void Component::LogFailure(const std::exception& failure) const {
    const std::unique_ptr<char, void (*)(void*)> type(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
    Log::Error("Fault in {} on {}: {}", type ? type.get() : "a component", owner->Name, failure.what());
}
