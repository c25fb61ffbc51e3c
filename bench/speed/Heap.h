#pragma once

#include <cstdint>

/// How often this thread has asked the heap for memory, through any library. Always 0 under a sanitizer.
int64_t CountAllocations();

double ResidentMegabytes();
