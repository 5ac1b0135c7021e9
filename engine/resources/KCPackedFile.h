#pragma once
// Reader for loose data files. A file that starts with the magic "kadlzo" is
// a container: a 32-bit little-endian uncompressed size follows, then one
// LZO1X block. Any other file is returned byte for byte. So data can ship
// compressed or not, file by file, with no list or setting.

#include <cstdint>
#include <cstdio>
#include <string>

namespace KAD {

class KCPackedFile {
public:
    // Larger declared or actual sizes are read errors: a damaged or hostile
    // file must not make the reader allocate gigabytes.
    static constexpr std::int32_t kMaxSize = 256 * 1024 * 1024;

    KCPackedFile() = default;
    KCPackedFile(const KCPackedFile&) = delete;
    KCPackedFile& operator=(const KCPackedFile&) = delete;
    ~KCPackedFile();

    // True when the file is open and size() is known. The size comes from
    // the file: check sizeValid() before allocating room for it.
    bool open(const std::string& path);
    // Not negative, within the cap, and (for a container) no more than its
    // compressed data can make and no less than it takes.
    bool sizeValid() const;
    // Fills destination (room for size() bytes); true only when the size is
    // valid and exactly size() bytes were produced.
    bool read(unsigned char* destination);
    void close();

    std::int32_t size() const { return size_; }
    bool compressed() const { return compressed_; }

private:
    bool openContainer();
    bool readContainer(unsigned char* destination);

    std::FILE* file_ = nullptr;
    std::int32_t size_ = 0;
    long fileLength_ = 0;
    bool compressed_ = false;
};

}  // namespace KAD
