#include "engine/resources/KCZipArchive.h"

#include "engine/resources/KCPackedFile.h"

#include <zip.h>

#include <algorithm>
#include <cstring>

namespace KAD {

namespace {

using EntryFile = std::unique_ptr<zip_file_t, int (*)(zip_file_t*)>;

EntryFile openEntry(zip_t* archive, std::int64_t index, const std::string& password) {
    zip_file_t* file = nullptr;
    if (!password.empty())
        file = zip_fopen_index_encrypted(archive, static_cast<zip_uint64_t>(index), 0, password.c_str());
    // A wrong password, or an entry stored without one, is tried without.
    if (!file) file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    return EntryFile(file, zip_fclose);
}

// Room for the first read; the buffer doubles from there.
constexpr std::size_t kFirstRoom = 64 * 1024;

// A buffer of size bytes plus a zero, grown only as data arrives: the size
// in the directory is a claim, and a few bytes may claim 256 MiB.
class GrowingBuffer {
public:
    explicit GrowingBuffer(std::size_t size) : size_(size) { grow(std::min(size, kFirstRoom)); }
    unsigned char* next() { return bytes_.get() + done_; }
    std::size_t room() {
        if (done_ == capacity_) grow(std::min(size_, capacity_ * 2));
        return capacity_ - done_;
    }
    void advance(std::size_t count) { done_ += count; }
    bool full() const { return done_ == size_; }
    std::unique_ptr<unsigned char[]> finish() {
        bytes_[size_] = 0;
        return std::move(bytes_);
    }

private:
    void grow(std::size_t capacity) {
        auto bigger = std::make_unique_for_overwrite<unsigned char[]>(capacity + 1);
        if (done_ != 0) std::memcpy(bigger.get(), bytes_.get(), done_);
        bytes_ = std::move(bigger);
        capacity_ = capacity;
    }

    std::unique_ptr<unsigned char[]> bytes_;
    std::size_t size_, capacity_ = 0, done_ = 0;
};

// Reads exactly the buffer's size, then asks for one more byte: libzip
// checks the CRC when it reaches the end, and an entry longer than declared
// is damaged.
bool readAll(zip_file_t* file, GrowingBuffer& buffer) {
    while (!buffer.full()) {
        const std::size_t room = buffer.room();
        zip_int64_t got = zip_fread(file, buffer.next(), static_cast<zip_uint64_t>(room));
        if (got <= 0) return false;
        buffer.advance(static_cast<std::size_t>(got));
    }
    unsigned char extra = 0;
    return zip_fread(file, &extra, 1) == 0;
}

// Entries libzip cannot decompress or decrypt are refused before opening:
// opening one with a password leaks inside libzip 1.7.
bool supported(const zip_stat_t& info) {
    if ((info.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(info.comp_method, 0)) return false;
    return !(info.valid & ZIP_STAT_ENCRYPTION_METHOD) || info.encryption_method == ZIP_EM_NONE ||
           zip_encryption_method_supported(info.encryption_method, 0);
}

}  // namespace

KCZipArchive::~KCZipArchive() { close(); }

bool KCZipArchive::openFile(const std::string& path) {
    close();
    int error = 0;
    archive_ = zip_open(path.c_str(), ZIP_RDONLY, &error);
    return archive_ != nullptr;
}

bool KCZipArchive::openMemory(const void* bytes, std::size_t size) {
    close();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes, size, 0, &error);
    if (source) {
        archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!archive_) zip_source_free(source);
    }
    zip_error_fini(&error);
    return archive_ != nullptr;
}

void KCZipArchive::close() {
    if (archive_) zip_discard(archive_);
    archive_ = nullptr;
}

std::int64_t KCZipArchive::entryCount() const { return archive_ ? zip_get_num_entries(archive_, 0) : 0; }

std::vector<std::string> KCZipArchive::names() const {
    std::vector<std::string> out;
    for (std::int64_t i = 0, n = entryCount(); i < n; ++i) {
        if (const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0)) out.emplace_back(name);
    }
    return out;
}

std::int64_t KCZipArchive::find(const std::string& name) const {
    for (std::int64_t i = 0, n = entryCount(); i < n; ++i) {
        const char* entry = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
        if (entry && name == entry) return i;
    }
    return -1;
}

int KCZipArchive::read(std::int64_t index, const std::string& password, std::unique_ptr<unsigned char[]>& out,
                       std::int32_t& size) const {
    if (!archive_ || index < 0 || index >= entryCount()) return KR_NOT_FOUND;
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &info) != 0) return KR_READ_ERROR;
    if (!supported(info)) return KR_CANNOT_OPEN;
    EntryFile file = openEntry(archive_, index, password);
    if (!file) return KR_CANNOT_OPEN;
    if (!(info.valid & ZIP_STAT_SIZE) || info.size > static_cast<zip_uint64_t>(KCPackedFile::kMaxSize))
        return KR_READ_ERROR;
    GrowingBuffer buffer(static_cast<std::size_t>(info.size));
    if (!readAll(file.get(), buffer)) return KR_READ_ERROR;
    out = buffer.finish();
    size = static_cast<std::int32_t>(info.size);
    return KR_OK;
}

}  // namespace KAD
