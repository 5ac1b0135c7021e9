/*
 * Reads and writes the "kadlzo" container: a magic, the unpacked size as four little-endian bytes,
 * then one LZO1X block. A reader vets the header with readPackedSize and packedSizePlausible
 * before unpackBlock decompresses into a buffer of the stated size, and packBytes writes the same
 * layout. Every LZO call goes through lzoReady first, so the library is initialised before use.
 */
#include "engine/resources/KPackedFormat.h"

#include "engine/resources/KCPackedFile.h"

#include <lzo/lzo1x.h>

#include <cstring>
#include <memory>

namespace KAD {

bool lzoReady() {
    // lzo_init runs once, on the first call; later calls return the stored result.
    static const bool ready = lzo_init() == LZO_E_OK;
    return ready;
}

std::int32_t readPackedSize(const unsigned char* b) {
    std::uint32_t value =
        std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    // A stored size of 2^31 or more comes out negative, and packedSizePlausible and unpackBlock
    // reject it.
    return static_cast<std::int32_t>(value);
}

std::size_t packedBound(std::int32_t size) {
    auto n = static_cast<std::size_t>(size);
    // Example: 1600 bytes compress to at most 1600 + 100 + 67 = 1767 bytes.
    return n + n / 16 + 64 + 3;
}

bool packedSizePlausible(std::int32_t size, std::size_t blockSize) {
    if (size < 0) return false;
    const auto n = static_cast<std::size_t>(size);
    // Example: a 10-byte block claiming 3000 bytes fails, since 3000 exceeds 10 * 255 = 2550.
    return n <= blockSize * kLzoMaxExpansion && blockSize <= packedBound(size);
}

bool unpackBlock(const unsigned char* block, std::size_t blockSize, unsigned char* destination, std::int32_t size) {
    if (!lzoReady() || size < 0) return false;
    // The safe decompressor never writes past out_len, whatever the input.
    lzo_uint produced = static_cast<lzo_uint>(size);
    int result = lzo1x_decompress_safe(block, blockSize, destination, &produced, nullptr);
    // produced goes in as the room at destination and comes back as the count written, so a result
    // shorter than size also fails.
    return result == LZO_E_OK && produced == static_cast<lzo_uint>(size);
}

std::vector<unsigned char> packBytes(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(KCPackedFile::kMaxSize) || !lzoReady()) return {};
    auto size = static_cast<std::int32_t>(bytes.size());
    // Sized to the packedBound worst case so the compressor has room for any input; trimmed below
    // to what was written.
    std::vector<unsigned char> out(kPackedHeaderSize + packedBound(size));
    std::memcpy(out.data(), kPackedMagic, kPackedMagicSize);
    for (int i = 0; i < 4; ++i)
        out[kPackedMagicSize + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(size) >> (8 * i));
    auto work = std::make_unique<unsigned char[]>(LZO1X_1_MEM_COMPRESS);
    lzo_uint written = 0;
    lzo1x_1_compress(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out.data() + kPackedHeaderSize,
                     &written, work.get());
    out.resize(kPackedHeaderSize + written);
    return out;
}

}  // namespace KAD
