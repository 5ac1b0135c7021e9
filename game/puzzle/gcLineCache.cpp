/*
 * Allocates the cache table once, zeroed so every slot reads as empty, and on each store
 * overwrites the one slot a line and its known cells hash to.
 */
#include "game/puzzle/gcLineCache.h"

#include <new>

namespace nonograms {

void gcLineCache::enable() {
    if (table_) return;
    table_.reset(static_cast<Entry*>(std::calloc(std::size_t{1} << BITS, sizeof(Entry))));
    if (!table_) throw std::bad_alloc();
}

void gcLineCache::store(int line, const gcLineCells& before, const gcLineCells& after, bool solvable) {
    if (!table_) return;
    table_.get()[slot(line, before)] = Entry{before, after, tagOf(line), solvable};
}

}  // namespace nonograms
