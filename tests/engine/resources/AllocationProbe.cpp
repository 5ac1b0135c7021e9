#include "AllocationProbe.h"

#include <atomic>

// Declared weak so that a build without the sanitizer still links.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*)) __attribute__((weak));

namespace KAD::test {

namespace {

std::atomic<bool> gArmed{false};
std::atomic<std::size_t> gLargest{0};

void onMalloc(const volatile void*, std::size_t size) {
    if (!gArmed.load(std::memory_order_relaxed)) return;
    std::size_t seen = gLargest.load(std::memory_order_relaxed);
    while (size > seen && !gLargest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {}
}

void onFree(const volatile void*) {}

// The hooks cannot be removed, so they are installed once and armed per probe.
bool installHooks() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks != nullptr &&
                                  __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    return installed;
}

}  // namespace

bool AllocationProbe::available() { return installHooks(); }

AllocationProbe::AllocationProbe() {
    installHooks();
    gLargest = 0;
    gArmed = true;
}

AllocationProbe::~AllocationProbe() { gArmed = false; }

std::size_t AllocationProbe::largest() const { return gLargest.load(); }

}  // namespace KAD::test
