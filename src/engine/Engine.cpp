/*
 * Advances the game one frame at a time and keeps the pause count, the quit flag and the message
 * queue. `Step` moves the clocks first, because the fixed steps, hooks and animation after it read
 * them, and frees destroyed nodes last, once nothing in the frame can still be using them. Pausing
 * stops scaled time but not real time, so the interface goes on.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Interface.h"

namespace {

std::vector<std::function<void()>> messages;
int pauses = 0;
bool quitting = false;

/// Runs code that calls into the game from outside any hook, logging what that throws.
void Guarded(const auto& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Error("Fault: {}", failure.what());
    }
}

void DeliverMessages() {
    // The queue is emptied before the first message runs, so one that a message posts waits for
    // the next frame.
    for (const auto& message : std::exchange(messages, {})) Guarded(message);
}

void SendPauseNotice(bool paused) {
    for (Node* top : {&Scenes::Lasting(), &Scenes::Root()}) {
        for (Component* component : top->GetAllInChildren<Component>()) {
            // The list was gathered before the first hook ran, and a hook may end other
            // components, so each is checked just before its call.
            if (!component->IsLive() || Scenes::IsLeaving(component->Owner())) continue;
            component->Guarded([&] { component->OnPause(paused); });
        }
    }
}

} // namespace

void Engine::Step(double seconds, const std::function<void()>& draw) {
    AdvanceTime(seconds);
    Input::BeginFrame();
    if (Scenes::loadPending) {
        Time::sceneLoadedAt = Time::now;
        Guarded(Scenes::FinishLoad);
        Component::RunPendingStarts();
    }
    DeliverMessages();
    Component::RunPendingStarts();
    Interface::BeginFrame();
    Component::RunPendingStarts();

    RunFixedSteps();
    Component::RunStep(Component::Frame, IsPaused());
    // Asked anew at each stage, since a hook that has just run may have paused the game.
    if (!IsPaused()) {
        Routines::ResumeDue();
        NavAgent::StepAll();
        Animator::StepAll(draw != nullptr);
    }
    Component::RunStep(Component::LateFrame, IsPaused());
    Interface::EndFrame();

    if (draw) draw();
    if (!IsPaused()) Routines::ResumeEndOfFrame();
    Routines::Sweep();
    Node::FreeDestroyed();
}

void Engine::AdvanceTime(double seconds) {
    // The fixed steps below never catch up with a step that is not finite, nor with a huge one: a step of NaN is none,
    // and scaled time is capped as real time is.
    const double step = seconds > 0 ? std::min<double>(seconds, Time::MAX_FRAME_STEP) : 0;
    const double product = step * Time::Scale;
    const double scaled = !IsPaused() && product > 0 ? std::min<double>(product, Time::MAX_FRAME_STEP) : 0;
    Time::unscaledDelta = static_cast<float>(step);
    Time::unscaledNow += step;
    Time::delta = static_cast<float>(scaled);
    Time::now += scaled;
    ++Time::frame;
}

void Engine::RunFixedSteps() {
    Time::inFixedStep = true;
    // Were the fixed step 0.02, then 0.05 seconds owed would give two steps, and the 0.01 left
    // over a factor of 0.5 for `Interpolate`. A hook that pauses ends the loop early with more
    // than one step still owed; the clamp then holds the factor at 1.
    while (Time::fixedNow + Time::FIXED_STEP <= Time::now && !IsPaused()) {
        Time::fixedNow += Time::FIXED_STEP;
        Component::RunStep(Component::FixedStep);
        Physics::FixedStep();
    }
    Time::inFixedStep = false;
    Physics::Interpolate(Clamp01(static_cast<float>(Time::now - Time::fixedNow) / Time::FIXED_STEP));
}

void Engine::Post(std::function<void()> message) {
    messages.push_back(std::move(message));
}

void Engine::Pause() {
    if (++pauses == 1) SendPauseNotice(true);
}

void Engine::Resume() {
    // A `Resume` without its `Pause` is ignored, so the count never falls below zero.
    if (pauses > 0 && --pauses == 0) SendPauseNotice(false);
}

bool Engine::IsPaused() {
    return pauses > 0;
}

void Engine::Quit() {
    quitting = true;
}

bool Engine::IsQuitting() {
    return quitting;
}

void Engine::Shutdown() {
    Scenes::Clear();
    Routines::Sweep();
    Input::Reset();
    Interface::Reset();
    // Cleared after the nodes, so that whatever they post while being destroyed is dropped too.
    messages.clear();
    pauses = 0;
    quitting = false;
    Time::Scale = 1;
    Time::now = Time::fixedNow = Time::unscaledNow = Time::sceneLoadedAt = 0;
}
