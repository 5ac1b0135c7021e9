#pragma once
// The largest single allocation made while a probe is alive, seen through the
// sanitizer's allocation hooks, so malloc and every form of new are counted.
// Without AddressSanitizer there are no hooks: available() is false.

#include <cstddef>

namespace KAD::test {

class AllocationProbe {
public:
    static bool available();

    AllocationProbe();
    ~AllocationProbe();
    AllocationProbe(const AllocationProbe&) = delete;
    AllocationProbe& operator=(const AllocationProbe&) = delete;

    std::size_t largest() const;
};

}  // namespace KAD::test
