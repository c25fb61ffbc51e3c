/*
 * Counts each thread's heap requests by defining `malloc` over the C library's, and reads the
 * resident memory from Linux's process files.
 */
#include "speed/Heap.h"

#include <unistd.h>

#include <fstream>

namespace {

// Needs no initialiser at run time, so `malloc` can count from its first call.
constinit thread_local int64_t allocations = 0;

} // namespace

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
extern "C" {

void* __libc_malloc(size_t size);

void* malloc(size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}
}
#endif

int64_t CountAllocations() {
    return allocations;
}

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}
