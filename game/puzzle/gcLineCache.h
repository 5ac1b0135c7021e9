#pragma once
// Remembers recent line solutions. Probing and search solve the same line in
// the same state over and over; a direct-mapped table (a newer entry replaces
// an older one in its slot) answers those repeats without solving again.

#include "game/puzzle/gcLineSolver.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace nonograms {

class gcLineCache {
public:
    // Allocates the table; until then every lookup misses.
    void enable();
    // True on a hit: `cells` and `solvable` then hold the remembered result.
    // Inline: every line solve asks first.
    bool find(int line, gcLineCells& cells, bool& solvable) const {
        if (!table_) return false;
        const Entry& entry = table_.get()[slot(line, cells)];
        if (entry.tag != tagOf(line) || entry.key.filled != cells.filled || entry.key.empty != cells.empty)
            return false;
        solvable = entry.solvable;
        if (solvable) cells = entry.result;
        return true;
    }
    void store(int line, const gcLineCells& before, const gcLineCells& after, bool solvable);

private:
    // All zero bytes is an empty slot, so a fresh table comes zeroed from the
    // allocator (for a block this large, untouched pages from the system)
    // instead of a constructor per entry: each solve has its own table, and
    // setting up 16 k entries one by one costs a small puzzle more than its
    // cache hits save.
    struct Entry {
        gcLineCells key;
        gcLineCells result;
        std::uint32_t tag;  // tagOf(line); 0 in an empty slot
        bool solvable;
    };
    static std::uint32_t tagOf(int line) { return static_cast<std::uint32_t>(line) + 1; }
    static constexpr int BITS = 14;

    static std::size_t slot(int line, const gcLineCells& cells) {
        std::uint64_t h = cells.filled * 0x9E3779B97F4A7C15ULL;
        h ^= (cells.empty + static_cast<std::uint64_t>(line)) * 0xC2B2AE3D27D4EB4FULL;
        h ^= h >> 29;
        return static_cast<std::size_t>(h >> (64 - BITS));
    }

    struct Free {
        void operator()(Entry* table) const { std::free(table); }
    };
    std::unique_ptr<Entry, Free> table_;
};

}  // namespace nonograms
