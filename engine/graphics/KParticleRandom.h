#pragma once
// The random values of the particle emitters, drawn from the engine's one
// random source (KRandom.h), so a run with "-seed N" repeats its effects.

#include <cstdint>

namespace KAD {

// The next integer in 0 .. 0x7FFFFFFF.
std::uint32_t particleRandomInt();
// The next value in [0, 1].
float particleRandomUnit();

}  // namespace KAD
