#pragma once

#include <sys/resource.h>

#include <fstream>
#include <string>

/// While one of these lives, the process may take only `megabytes` more of private memory than it holds now, as on a
/// small phone: past that, allocations fail. The address sanitizer maps far more than any budget for itself, so under
/// it there is none.
class MemoryBudget {
public:
    explicit MemoryBudget(rlim_t megabytes) {
        getrlimit(RLIMIT_DATA, &usual);
#if !defined(__SANITIZE_ADDRESS__)
        const rlimit budget{HeldBytes() + (megabytes << 20), usual.rlim_max};
        setrlimit(RLIMIT_DATA, &budget);
#endif
    }
    MemoryBudget(const MemoryBudget&) = delete;
    ~MemoryBudget() {
        setrlimit(RLIMIT_DATA, &usual);
    }

private:
    /// What the system counts against the limit.
    static rlim_t HeldBytes() {
        std::ifstream status("/proc/self/status");
        std::string name;
        rlim_t kilobytes = 0;
        while (status >> name && name != "VmData:") status.ignore(1 << 10, '\n');
        status >> kilobytes;
        return kilobytes << 10;
    }

    rlimit usual{};
};
