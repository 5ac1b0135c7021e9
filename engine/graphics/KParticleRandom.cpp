#include "engine/graphics/KParticleRandom.h"

namespace KAD {

namespace {
std::uint32_t gState = 0;

std::uint32_t next() {
    gState = gState * 1664525u + 1013904223u;
    return gState;
}
}  // namespace

std::uint32_t particleRandomInt() { return next() & 0x7FFFFFFFu; }

float particleRandomUnit() { return static_cast<float>(next() >> 16) / 65535.0f; }

void seedParticleRandom(std::uint32_t state) { gState = state; }

}  // namespace KAD
