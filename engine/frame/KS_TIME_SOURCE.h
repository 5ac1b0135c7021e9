#pragma once
// Where the loop reads the time and how it sleeps. The engine uses the
// system's monotonic clock; tests put in a clock they move by hand, so loop
// tests run instantly and always alike.

#include <cstdint>
#include <functional>

namespace KAD {

struct KS_TIME_SOURCE {
    std::function<std::uint32_t()> now;        // milliseconds, wrapping like a 32-bit counter
    std::function<void(std::uint32_t)> sleep;  // milliseconds
};

// Monotonic milliseconds truncated to 32 bits, and a real sleep.
KS_TIME_SOURCE systemTimeSource();

// Time that passes only by sleeping: it starts at real's now, and each sleep
// sleeps on real and moves it on by exactly that much. A loop on it runs the
// same steps with the same deltas however long drawing takes, which is what
// lets a recorded run replay step for step.
KS_TIME_SOURCE steppedTimeSource(const KS_TIME_SOURCE& real);

}  // namespace KAD
