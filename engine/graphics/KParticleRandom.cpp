/*
 * Narrows the shared generator's next value to the two ranges the emitters use.
 */
#include "engine/graphics/KParticleRandom.h"

#include "engine/core/KRandom.h"

namespace KAD {

std::uint32_t particleRandomInt() { return randomNext() & 0x7FFFFFFFu; }

// Dividing by 65535 rather than 65536 lets the top value reach exactly 1.
float particleRandomUnit() { return static_cast<float>(randomNext() >> 16) / 65535.0f; }

}  // namespace KAD
