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
    // Inline: every line solve asks first.
    bool find(int line, gcLineCells& cells, bool& solvable) const {
        if (table_.empty()) return false;
        const Entry& entry = table_[slot(line, cells)];
        if (entry.line != line || entry.key.filled != cells.filled || entry.key.empty != cells.empty) return false;
        solvable = entry.solvable;
        if (solvable) cells = entry.result;
        return true;
    }
    void store(int line, const gcLineCells& before, const gcLineCells& after, bool solvable);

private:
    struct Entry {
        gcLineCells key;
        gcLineCells result;
        std::int32_t line = -1;
        bool solvable = false;
    };
    static constexpr int BITS = 14;

    static std::size_t slot(int line, const gcLineCells& cells) {
        std::uint64_t h = cells.filled * 0x9E3779B97F4A7C15ULL;
        h ^= (cells.empty + static_cast<std::uint64_t>(line)) * 0xC2B2AE3D27D4EB4FULL;
        h ^= h >> 29;
        return static_cast<std::size_t>(h >> (64 - BITS));
    }

    std::vector<Entry> table_;
};

}  // namespace nonograms
