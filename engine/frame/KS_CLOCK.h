#pragma once
// A clock over the 32-bit millisecond counter: each tick measures the time
// since the previous one, caps it and publishes it.

#include <cstdint>

namespace KAD {

struct KS_CLOCK {
    float* output = nullptr;     // where each tick writes its delta, if set
    std::uint32_t start = 0;     // counter at creation
    std::uint32_t last = 0;      // counter at the last tick ("now" for readers)
    std::uint32_t previous = 0;  // the next delta is measured from here
    float total = 0;             // sum of all deltas, seconds
    float delta = 0;             // the last delta, seconds
    float maxDelta = 0;          // cap for delta; 0 means no cap
};

// A clock created at `now`: start, last and previous at now, the rest 0.
KS_CLOCK makeClock(std::uint32_t now, float* output = nullptr);

// Returns the new delta in seconds. The difference is taken as unsigned 32
// bits, so the counter's wrap-around still gives the right value.
float tickClock(KS_CLOCK& clock, std::uint32_t now);

}  // namespace KAD
