#include "game/puzzle/gcLineCache.h"

namespace nonograms {

void gcLineCache::enable() {
    if (table_.empty()) table_.resize(std::size_t{1} << BITS);
}

std::size_t gcLineCache::slot(int line, const gcLineCells& cells) {
    std::uint64_t h = cells.filled * 0x9E3779B97F4A7C15ULL;
    h ^= (cells.empty + static_cast<std::uint64_t>(line)) * 0xC2B2AE3D27D4EB4FULL;
    h ^= h >> 29;
    return static_cast<std::size_t>(h >> (64 - BITS));
}

bool gcLineCache::find(int line, gcLineCells& cells, bool& solvable) const {
    if (table_.empty()) return false;
    const Entry& entry = table_[slot(line, cells)];
    if (entry.line != line || entry.key.filled != cells.filled || entry.key.empty != cells.empty) return false;
    solvable = entry.solvable;
    if (solvable) cells = entry.result;
    return true;
}

void gcLineCache::store(int line, const gcLineCells& before, const gcLineCells& after, bool solvable) {
    if (table_.empty()) return;
    table_[slot(line, before)] = Entry{before, after, line, solvable};
}

}  // namespace nonograms
