#pragma once
// Remembers recent line solutions. Probing and search solve the same line in
// the same state over and over; a direct-mapped table (a newer entry replaces
// an older one in its slot) answers those repeats without solving again.

#include "game/puzzle/gcLineSolver.h"

#include <cstdint>
#include <vector>

namespace nonograms {

class gcLineCache {
public:
    // Allocates the table; until then every lookup misses.
    void enable();
    // True on a hit: `cells` and `solvable` then hold the remembered result.
    bool find(int line, gcLineCells& cells, bool& solvable) const;
    void store(int line, const gcLineCells& before, const gcLineCells& after, bool solvable);

private:
    struct Entry {
        gcLineCells key;
        gcLineCells result;
        std::int32_t line = -1;
        bool solvable = false;
    };
    static constexpr int BITS = 14;

    static std::size_t slot(int line, const gcLineCells& cells);

    std::vector<Entry> table_;
};

}  // namespace nonograms
