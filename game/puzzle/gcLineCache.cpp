#include "game/puzzle/gcLineCache.h"

namespace nonograms {

void gcLineCache::enable() {
    if (table_.empty()) table_.resize(std::size_t{1} << BITS);
}

void gcLineCache::store(int line, const gcLineCells& before, const gcLineCells& after, bool solvable) {
    if (table_.empty()) return;
    table_[slot(line, before)] = Entry{before, after, line, solvable};
}

}  // namespace nonograms
