// The zip reading path on arbitrary archives: open, list, locate by name and
// read every entry with a password and without. Damaged archives must fail
// with a result code, never crash, leak or read outside a buffer.
#include "engine/resources/KCZipArchive.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KAD::KCZipArchive archive;
    if (!archive.openMemory(data, size)) return 0;
    std::vector<std::string> names = archive.names();
    for (std::size_t i = 0; i < names.size() && i < 8; ++i) {
        if (archive.find(names[i]) < 0) std::abort();
        for (const char* password : {"", "pw"}) {
            std::unique_ptr<unsigned char[]> bytes;
            std::int32_t entrySize = -1;
            int result = archive.read(static_cast<std::int64_t>(i), password, bytes, entrySize);
            if (result == KAD::KR_OK && (!bytes || entrySize < 0)) std::abort();
        }
    }
    return 0;
}
