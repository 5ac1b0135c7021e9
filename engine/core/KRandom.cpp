#include "engine/core/KRandom.h"

#include <random>

namespace KAD {

namespace {
std::uint64_t gState = 0;
}  // namespace

void seedRandom(std::uint32_t seed) { gState = seed; }

std::uint32_t systemRandomSeed() { return std::random_device{}(); }

// SplitMix64: every seed gives a full-quality sequence from its first value,
// and the high half of each output is taken, its best-mixed bits.
std::uint32_t randomNext() {
    gState += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = gState;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

}  // namespace KAD
