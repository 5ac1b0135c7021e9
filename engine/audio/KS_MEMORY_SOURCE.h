#pragma once
// An Ogg file held in memory, read by the Vorbis decoder as if it were a file.
// The bytes belong to whoever made the sound (the resource cache); the source
// only keeps a read position over them.

#include <cstddef>
#include <cstdint>

#include <vorbis/codec.h>

namespace KAD {

struct KS_MEMORY_SOURCE {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
};

// The decoder's file operations over a KS_MEMORY_SOURCE, with the meaning of
// fread, fseek, fclose and ftell.
std::size_t memorySourceRead(void* out, std::size_t itemSize, std::size_t count, void* source);
int memorySourceSeek(void* source, ogg_int64_t offset, int whence);
int memorySourceClose(void* source);
long memorySourceTell(void* source);

}  // namespace KAD
