#include "engine/scene/Routines.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

struct Routines::Running {
    void Stop() {
        Ended = true;
        if (!Executing) Routine finished = std::move(Body);
    }

    int64_t Number;
    Component* Owner; ///< Stops its routines before it goes.
    Routine Body;
    std::coroutine_handle<> Innermost;
    Wait Waiting;
    int64_t LastFrame = 0;
    bool Executing = false;
    bool Ended = false;
};

namespace {

/// Records made at load, so that a frame of the full garden starts routines without growing the pool.
constexpr size_t WARM_RECORDS = 512;

std::vector<std::unique_ptr<Routines::Running>>& WarmPool() {
    auto& pool = *new std::vector<std::unique_ptr<Routines::Running>>;
    pool.reserve(WARM_RECORDS);
    while (pool.size() < WARM_RECORDS) pool.push_back(std::make_unique<Routines::Running>());
    return pool;
}

std::vector<std::unique_ptr<Routines::Running>>& Reserved() {
    auto& list = *new std::vector<std::unique_ptr<Routines::Running>>;
    list.reserve(WARM_RECORDS);
    return list;
}

// Never destroyed: at exit, the frames of suspended routines refer to objects that may be gone.
auto& all = Reserved();
/// Ended records, for the next starts to reuse.
auto& spare = WarmPool();
Routines::Running* current = nullptr;
int64_t lastNumber = 0;

Routines::Running* FindRunning(int64_t number) {
    for (const auto& running : all) {
        if (running->Number == number) return running->Ended ? nullptr : running.get();
    }
    return nullptr;
}

/// Kept frames are rounded up to this many bytes, and those larger than the last class go back to the heap.
constexpr size_t FRAME_GRAIN = 64;
constexpr size_t FRAME_CLASSES = 64;

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer must see each frame freed, or it could not tell of a use after the end.
constexpr bool KEEPS_FRAMES = false;
#else
constexpr bool KEEPS_FRAMES = true;
#endif

struct KeptFrame {
    KeptFrame* Next;
};

// Each thread keeps its own, so that none has to lock.
constinit thread_local std::array<KeptFrame*, FRAME_CLASSES> keptFrames{};

size_t FrameClass(size_t size) {
    return (size + FRAME_GRAIN - 1) / FRAME_GRAIN;
}

bool IsDue(const Wait& wait) {
    // Sums of frame steps fall a rounding error short of the time they stand for.
    constexpr double TOLERANCE = 1e-6;
    switch (wait.For) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::GameTime: return Time::Now() + TOLERANCE >= wait.Value;
        case Wait::Kind::RealTime: return Time::Real() + TOLERANCE >= wait.Value;
        case Wait::Kind::Routine: return !FindRunning(static_cast<int64_t>(wait.Value));
    }
    return false;
}

bool MayResume(const Routines::Running& running) {
    return !running.Ended && !running.Executing && !Scenes::IsLeaving(running.Owner->Owner());
}

} // namespace

void* Routine::promise_type::operator new(size_t size) {
    const size_t kind = FrameClass(size);
    if (!KEEPS_FRAMES || kind >= FRAME_CLASSES) return ::operator new(size);
    if (KeptFrame* kept = keptFrames[kind]) {
        keptFrames[kind] = kept->Next;
        return kept;
    }
    const size_t rounded = kind * FRAME_GRAIN;
    return ::operator new(rounded);
}

void Routine::promise_type::operator delete(void* frame, size_t size) {
    const size_t kind = FrameClass(size);
    if (!KEEPS_FRAMES || kind >= FRAME_CLASSES) return ::operator delete(frame);
    keptFrames[kind] = new (frame) KeptFrame{keptFrames[kind]};
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) const noexcept {
    const std::coroutine_handle<> caller = finished.promise().Caller;
    return caller && !current->Ended ? caller : std::noop_coroutine();
}

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    current->Innermost = waiter;
    current->Waiting = *this;
    if (For == Kind::GameTime) current->Waiting.Value += Time::Now();
    if (For == Kind::RealTime) current->Waiting.Value += Time::Real();
}

bool RoutineHandle::IsRunning() const {
    return FindRunning(Number) != nullptr;
}

void RoutineHandle::Stop() const {
    if (Routines::Running* running = FindRunning(Number)) running->Stop();
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!routine.frame) return {};
    if (owner.IsDestroyed() || !owner.Owner().IsActiveInTree()) {
        Log::Warning("A routine cannot start on the inactive node {}", owner.Owner().Name);
        return {};
    }
    const std::coroutine_handle<> frame = routine.frame;
    std::unique_ptr<Running> record = spare.empty() ? std::make_unique<Running>() : std::move(spare.back());
    if (!spare.empty()) spare.pop_back();
    *record = {++lastNumber, &owner, std::move(routine), frame};
    Running& running = *all.emplace_back(std::move(record));
    Resume(running);
    return {running.Number};
}

void Routines::Resume(Running& running) {
    Running* outer = std::exchange(current, &running);
    running.LastFrame = Time::Frame();
    running.Executing = true;
    running.Innermost.resume();
    running.Executing = false;
    current = outer;

    running.Owner->Guarded([&] { running.Body.await_resume(); });
    if (running.Ended || running.Body.frame.done()) running.Stop();
}

void Routines::StopAll(const Component& owner) {
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i]->Owner == &owner && !all[i]->Ended) all[i]->Stop();
    }
}

void Routines::ResumeDue() {
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        Running& running = *all[i];
        if (MayResume(running) && running.LastFrame != Time::Frame() && IsDue(running.Waiting)) Resume(running);
    }
}

void Routines::ResumeEndOfFrame() {
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        if (MayResume(*all[i]) && all[i]->Waiting.For == Wait::Kind::EndOfFrame) Resume(*all[i]);
    }
}

void Routines::Sweep() {
    size_t kept = 0;
    for (std::unique_ptr<Running>& running : all) {
        if (running->Ended) {
            Routine finished = std::move(running->Body);
            spare.push_back(std::move(running));
        } else {
            std::swap(all[kept++], running);
        }
    }
    all.resize(kept);
}
