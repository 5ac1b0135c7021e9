/*
 * Opens a loose data file and reports its uncompressed size before reading. open tells a container
 * from a raw file by the magic and records the size. sizeValid must then pass before read fills
 * the caller's buffer, either by unpacking the one block or by copying raw bytes. close resets
 * every field, so the object can be opened again.
 */
#include "engine/resources/KCPackedFile.h"

#include "engine/resources/KPackedFormat.h"

#include <cstring>
#include <memory>

namespace KAD {

KCPackedFile::~KCPackedFile() { close(); }

bool KCPackedFile::open(const std::string& path) {
    // A second open without close fails and leaves the first file as it was.
    if (file_) return false;
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) return false;
    if (std::fseek(file_, 0, SEEK_END) != 0 || (fileLength_ = std::ftell(file_)) < 0 ||
        std::fseek(file_, 0, SEEK_SET) != 0) {
        close();
        return false;
    }
    char magic[kPackedMagicSize];
    // A file shorter than the magic is also treated as raw.
    compressed_ = std::fread(magic, 1, sizeof magic, file_) == sizeof magic &&
                  std::memcmp(magic, kPackedMagic, sizeof magic) == 0;
    // The magic read moved the position, so a raw file is rewound to its first byte.
    bool ok = compressed_ ? openContainer() : std::fseek(file_, 0, SEEK_SET) == 0;
    // A raw file beyond the cap gets the invalid size -1, so reading it fails.
    if (!compressed_) size_ = fileLength_ <= kMaxSize ? static_cast<std::int32_t>(fileLength_) : -1;
    if (!ok) close();
    return ok;
}

bool KCPackedFile::openContainer() {
    unsigned char header[4];
    if (std::fread(header, 1, sizeof header, file_) != sizeof header) return false;
    // After the magic and these 4 bytes, the file position sits at the start of the LZO payload.
    size_ = readPackedSize(header);
    return lzoReady();
}

bool KCPackedFile::sizeValid() const {
    if (size_ < 0 || size_ > kMaxSize) return false;
    // The declared size must fit what the payload can hold, so that no
    // reader allocates more than a bounded multiple of the file's length.
    return !compressed_ || packedSizePlausible(size_, static_cast<std::size_t>(fileLength_) - kPackedHeaderSize);
}

bool KCPackedFile::read(unsigned char* destination) {
    if (!file_ || !destination || !sizeValid()) return false;
    if (compressed_) return readContainer(destination);
    // A short read of a raw file returns false.
    return std::fread(destination, 1, static_cast<std::size_t>(size_), file_) == static_cast<std::size_t>(size_);
}

bool KCPackedFile::readContainer(unsigned char* destination) {
    auto payloadSize = static_cast<std::size_t>(fileLength_ - kPackedHeaderSize);
    auto payload = std::make_unique_for_overwrite<unsigned char[]>(payloadSize + 1);
    // The whole payload is read in one call; a truncated file fails here.
    if (std::fread(payload.get(), 1, payloadSize, file_) != payloadSize) return false;
    // unpackBlock must fill the destination with exactly size_ bytes.
    return unpackBlock(payload.get(), payloadSize, destination, size_);
}

// The destructor calls this too, so an object that was never opened can be destroyed.
void KCPackedFile::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    size_ = 0;
    fileLength_ = 0;
    compressed_ = false;
}

}  // namespace KAD
