/*
 * Builds the two time sources. The system one reads steady_clock as milliseconds cut to 32 bits
 * and really sleeps the thread. The stepped one keeps its own counter, shared by both of its
 * functions, that moves only when sleep is called.
 */
#include "engine/frame/KS_TIME_SOURCE.h"

#include <chrono>
#include <memory>
#include <thread>

namespace KAD {

KS_TIME_SOURCE systemTimeSource() {
    KS_TIME_SOURCE source;
    source.now = [] {
        const auto since = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
    };
    source.sleep = [](std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    return source;
}

KS_TIME_SOURCE steppedTimeSource(const KS_TIME_SOURCE& real) {
    // Held by shared_ptr, so every copy of the returned source reads and moves the same counter;
    // it starts at the real source's current time.
    auto clock = std::make_shared<std::uint32_t>(real.now());
    KS_TIME_SOURCE source;
    source.now = [clock] { return *clock; };
    source.sleep = [clock, sleep = real.sleep](std::uint32_t ms) {
        sleep(ms);
        *clock += ms;
    };
    return source;
}

}  // namespace KAD
