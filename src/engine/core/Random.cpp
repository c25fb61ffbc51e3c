#include "engine/core/Random.h"

#include <random>

namespace {

// The standard fixes this generator's output but not that of its distributions, hence the arithmetic below.
std::mt19937_64 generator;

} // namespace

void Random::Seed(uint64_t seed) {
    generator.seed(seed);
}

int Random::Range(int min, int end) {
    if (end <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{end} - min);
    return static_cast<int>(min + static_cast<int64_t>(generator() % count));
}

float Random::Range(float min, float max) {
    return min + (max - min) * static_cast<float>(Value());
}

double Random::Value() {
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}
