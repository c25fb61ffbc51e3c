#include "engine/core/Clock.h"

#include <ctime>

namespace {

timespec Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now;
}

class MachineClock final : public Clock {
public:
    // The boot clock, unlike the monotonic one, counts while the machine sleeps.
    double SteadySeconds() const override {
        const timespec now = Read(CLOCK_BOOTTIME);
        return static_cast<double>(now.tv_sec - startSecond) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    DateTime UtcNow() const override {
        const timespec now = Read(CLOCK_REALTIME);
        return DateTime::FromUnixSeconds(now.tv_sec) + TimeSpan{now.tv_nsec / 100};
    }

    TimeSpan UtcOffset() const override {
        const time_t now = Read(CLOCK_REALTIME).tv_sec;
        tm local{};
        localtime_r(&now, &local);
        return {local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND};
    }

private:
    const time_t startSecond = Read(CLOCK_BOOTTIME).tv_sec;
};

std::atomic<const Clock*> installed = nullptr;

} // namespace

const Clock& Clock::Current() {
    // Never destroyed: a worker thread may still read it while the process exits.
    static const Clock* machine = new MachineClock;
    const Clock* clock = installed;
    return clock ? *clock : *machine;
}

void Clock::Install(const Clock* clock) {
    installed = clock;
}
