#pragma once
// A zip archive opened read-only through libzip: list its entries, find one
// by exact name, and read one whole, with the repository's password first
// and then without one. Traditional PKWARE encryption is what the data uses.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace KAD {

// Result codes of a read, as the file reader reports them.
inline constexpr int KR_OK = 1;
inline constexpr int KR_NOT_FOUND = -1;
inline constexpr int KR_CANNOT_OPEN = -108;
inline constexpr int KR_READ_ERROR = -109;

class KCZipArchive {
public:
    KCZipArchive() = default;
    KCZipArchive(const KCZipArchive&) = delete;
    KCZipArchive& operator=(const KCZipArchive&) = delete;
    ~KCZipArchive();

    bool openFile(const std::string& path);
    // Reads an archive held in memory; the bytes must outlive the archive.
    bool openMemory(const void* bytes, std::size_t size);
    void close();

    std::int64_t entryCount() const;
    // Entry names in archive order.
    std::vector<std::string> names() const;
    // Index of the first entry named exactly name, or -1.
    std::int64_t find(const std::string& name) const;

    // Reads entry index whole into out (size bytes, plus extra zero bytes of
    // room). KR_CANNOT_OPEN when neither the password nor no password opens
    // it; KR_READ_ERROR for a size above the cap, a short read or a bad CRC.
    int read(std::int64_t index, const std::string& password, std::unique_ptr<unsigned char[]>& out,
             std::int32_t& size) const;

private:
    zip* archive_ = nullptr;
};

}  // namespace KAD
