#pragma once
// The "kadlzo" container format shared by the reader, the packer tool and
// the tests: magic, 32-bit little-endian size, one LZO1X block.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace KAD {

inline constexpr char kPackedMagic[] = {'k', 'a', 'd', 'l', 'z', 'o'};
inline constexpr std::size_t kPackedMagicSize = sizeof kPackedMagic;
inline constexpr std::size_t kPackedHeaderSize = kPackedMagicSize + 4;

// True once the LZO library passed its self-check.
bool lzoReady();

std::int32_t readPackedSize(const unsigned char* fourBytes);

// The largest LZO1X block that size input bytes can compress to; anything
// longer is not a container of that size.
std::size_t packedBound(std::int32_t size);

// The most output one byte of an LZO1X block can make. A long match costs an
// opcode, a zero byte per further 255 bytes of length, a final length byte
// and two distance bytes: 255k + 288 bytes out of k + 4 in at best, never
// above 255 per byte; literals and short matches make far less.
inline constexpr std::size_t kLzoMaxExpansion = 255;

// True when a block of blockSize bytes can decompress to size bytes: never
// more than kLzoMaxExpansion per byte, never longer than packedBound(size).
bool packedSizePlausible(std::int32_t size, std::size_t blockSize);

// Decompresses one block into exactly size bytes at destination; false on
// damaged data, on output shorter or longer than size, or on trailing input.
bool unpackBlock(const unsigned char* block, std::size_t blockSize, unsigned char* destination, std::int32_t size);

// A whole container holding bytes. Empty when bytes exceed the size cap.
std::vector<unsigned char> packBytes(std::string_view bytes);

}  // namespace KAD
