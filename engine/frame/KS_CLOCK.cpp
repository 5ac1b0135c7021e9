/*
 * Creates and advances millisecond clocks. Each tick measures from the previous counter value,
 * caps the delta when maxDelta is set, writes it to the output target and adds it to the total.
 */
#include "engine/frame/KS_CLOCK.h"

namespace KAD {

KS_CLOCK makeClock(std::uint32_t now, float* output) {
    KS_CLOCK clock;
    clock.output = output;
    clock.start = clock.last = clock.previous = now;
    return clock;
}

float tickClock(KS_CLOCK& clock, std::uint32_t now) {
    // Unsigned subtraction survives wrap-around: previous 4294967000 and now 200 give raw 496,
    // which is 0.496 s. With maxDelta 0.1, that 0.496 becomes 0.1, and total adds the capped
    // value.
    const std::uint32_t raw = now - clock.previous;
    clock.delta = static_cast<float>(raw) / 1000.0f;
    clock.last = clock.previous = now;
    if (clock.maxDelta != 0 && clock.delta > clock.maxDelta) clock.delta = clock.maxDelta;
    if (clock.output) *clock.output = clock.delta;
    clock.total += clock.delta;
    return clock.delta;
}

}  // namespace KAD
