#pragma once

#include <atomic>

#include "engine/core/DateTime.h"

/// Where real time comes from. The machine's clock serves unless another is installed. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds that only ever go forward, through a suspend too.
    virtual double SteadySeconds() const = 0;
    /// The device's clock, which its owner can set to anything.
    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC.
    virtual TimeSpan UtcOffset() const = 0;

    static const Clock& Current();
    /// Null returns to the machine's clock.
    static void Install(const Clock* clock);
};

/// A clock that moves only when told to. It is the current one for as long as it lives.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(DateTime start = DateTime::FromDate(2026, 3, 5, 12)) : start(start) { Install(this); }
    ~SimulatedClock() override { Install(nullptr); }

    void Advance(double seconds) { elapsed += TimeSpan::FromSeconds(seconds).Ticks; }
    /// Sets the device's clock wrong, as its owner can; the true time is unmoved.
    void ShiftDevice(double seconds) { deviceError += TimeSpan::FromSeconds(seconds).Ticks; }
    void SetUtcOffset(TimeSpan offset) { utcOffset = offset.Ticks; }
    /// What a time server would say.
    DateTime TrueUtcNow() const { return start + TimeSpan{elapsed}; }

    double SteadySeconds() const override { return TimeSpan{elapsed}.TotalSeconds(); }
    DateTime UtcNow() const override { return TrueUtcNow() + TimeSpan{deviceError}; }
    TimeSpan UtcOffset() const override { return {utcOffset}; }

private:
    const DateTime start;
    std::atomic<int64_t> elapsed = 0;
    std::atomic<int64_t> deviceError = 0;
    std::atomic<int64_t> utcOffset = 0;
};
