#pragma once
// The engine's one random source. Every random choice of a run (particles,
// effects, the game's bonus cells and hints) draws from it or from a
// generator seeded from it, so a run started with "-seed N" repeats its
// random choices exactly. Engine initialisation seeds it once, from "-seed"
// or from the system; until then it starts from seed 0. Main thread only.

#include <cstdint>

namespace KAD {

void seedRandom(std::uint32_t seed);
// A seed no earlier run is likely to have used, for runs without "-seed".
std::uint32_t systemRandomSeed();

// The next 32-bit value of the sequence.
std::uint32_t randomNext();

}  // namespace KAD
