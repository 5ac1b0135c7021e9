#pragma once
// The one random sequence every particle emitter draws from: a 32-bit linear
// congruential generator starting at 0, so a run is repeatable.

#include <cstdint>

namespace KAD {

// The next integer in 0 .. 0x7FFFFFFF.
std::uint32_t particleRandomInt();
// The next value in [0, 1].
float particleRandomUnit();
// Restarts the sequence (tests and replays).
void seedParticleRandom(std::uint32_t state = 0);

}  // namespace KAD
