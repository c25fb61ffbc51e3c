#pragma once

#include <cmath>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

/// A sequence that spreads over frames. Give it to `Component::StartRoutine`, or `co_await` it inside another routine;
/// until then it does nothing. Pass its arguments by value, and never make one of a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
        /// Frames are kept for the next routine of about their size, so that routines begun and ended in steady play
        /// take nothing from the heap.
        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size);

        std::coroutine_handle<> Caller;
        std::exception_ptr Failure;
    };

    /// Makes `count` of what `make` returns, all at once, and drops them unstarted, so that at least as many frames of
    /// each of their sizes are kept for routines started later. A behaviour whose routines begin in steady play calls it
    /// when it starts, with the most that it runs at once. Routines of other kinds share what is kept.
    template <class Make>
    static void Reserve(size_t count, Make make) {
        std::vector<decltype(make())> made;
        made.reserve(count);
        while (made.size() < count) made.push_back(make());
    }

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return !frame; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        frame.promise().Caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame && frame.promise().Failure) std::rethrow_exception(frame.promise().Failure);
    }

private:
    friend class Routines;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine is waiting for; made by the functions below.
struct Wait : std::suspend_always {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Routine };

    Wait(Kind kind = Kind::NextFrame, double value = 0) : For(kind), Value(value) {}
    void await_suspend(std::coroutine_handle<> waiter) const;

    Kind For;
    double Value;
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// Resumes after this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Scaled game time; at least one frame. A wait that is not finite lasts that frame only, as a negative one does, so
/// that no number can hold a routine for ever.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, std::isfinite(seconds) ? seconds : 0};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, std::isfinite(seconds) ? seconds : 0};
}

/// Names a started routine. It tests true while that runs, and `co_await` waits for its end.
struct RoutineHandle {
    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    explicit operator bool() const { return IsRunning(); }
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<> waiter) const {
        Wait(Wait::Kind::Routine, static_cast<double>(Number)).await_suspend(waiter);
    }
    void await_resume() const {}

    int64_t Number = 0;
};
