/*
 * Gives the Vorbis decoder fread, fseek, fclose and ftell semantics over a byte range held in
 * memory. Each function only reads or moves the position field. The bytes themselves are never
 * copied out of place or freed.
 */
#include "engine/audio/KS_MEMORY_SOURCE.h"

#include <cstdio>
#include <cstring>

namespace KAD {

std::size_t memorySourceRead(void* out, std::size_t itemSize, std::size_t count, void* source) {
    auto* memory = static_cast<KS_MEMORY_SOURCE*>(source);
    if (itemSize == 0 || memory->position >= memory->size) return 0;
    // Only whole items are read: with size 10, position 8 and itemSize 4, itemsLeft is 0 and
    // nothing is read, although 2 bytes remain.
    const std::size_t itemsLeft = (memory->size - memory->position) / itemSize;
    const std::size_t items = count < itemsLeft ? count : itemsLeft;
    std::memcpy(out, memory->data + memory->position, items * itemSize);
    memory->position += items * itemSize;
    return items;
}

int memorySourceSeek(void* source, ogg_int64_t offset, int whence) {
    auto* memory = static_cast<KS_MEMORY_SOURCE*>(source);
    // SEEK_SET keeps base 0, so the offset is the absolute position.
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(memory->position);
    } else if (whence == SEEK_END) {
        base = static_cast<ogg_int64_t>(memory->size);
    } else if (whence != SEEK_SET) {
        return -1;
    }
    // A position outside the bytes is refused, as a file refuses a negative
    // one; the decoder never needs to seek past the end.
    if (offset < -base || offset > static_cast<ogg_int64_t>(memory->size) - base) return -1;
    // With size 100, SEEK_END and offset -30, the position becomes 70; an offset of 1 would exceed
    // the size and was refused above.
    memory->position = static_cast<std::size_t>(base + offset);
    return 0;
}

// There is nothing to close, since the bytes belong to whoever made the sound.
int memorySourceClose(void*) { return 0; }

long memorySourceTell(void* source) { return static_cast<long>(static_cast<KS_MEMORY_SOURCE*>(source)->position); }

}  // namespace KAD
