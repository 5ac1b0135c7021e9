// The kadlzo reader on arbitrary files: it must fail cleanly on anything
// damaged, never read or write outside its buffers, and read back whatever
// it accepts at exactly its declared size.
#include "engine/resources/KCPackedFile.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One scratch file for the whole run, removed when the fuzzer exits.
struct ScratchFile {
    std::string path;
    ScratchFile() {
        char pattern[] = "/tmp/fuzz-container-XXXXXX";
        int fd = ::mkstemp(pattern);
        if (fd < 0) std::abort();
        ::close(fd);
        path = pattern;
    }
    ~ScratchFile() { ::unlink(path.c_str()); }
};

const std::string& scratchFile() {
    static const ScratchFile file;
    return file.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = scratchFile();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);

    KAD::KCPackedFile reader;
    if (!reader.open(path)) return 0;
    if (reader.size() < 0 || reader.size() > KAD::KCPackedFile::kMaxSize) std::abort();
    std::vector<unsigned char> out(static_cast<std::size_t>(reader.size()) + 1);
    bool read = reader.read(out.data());
    if (read && !reader.compressed() && !std::equal(data, data + size, out.begin())) std::abort();
    return 0;
}
