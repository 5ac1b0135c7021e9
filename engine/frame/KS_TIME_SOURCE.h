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

}  // namespace KAD
