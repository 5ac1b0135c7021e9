// The loose-file reading path (kadlzo reader included) on arbitrary files:
// it must fail cleanly with a result code on anything damaged, never read or
// write outside its buffers, and give a raw file back byte for byte.
#include "engine/resources/KDataFile.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// One scratch folder for the whole run, removed when the fuzzer exits.
struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        char pattern[] = "/tmp/fuzz-container-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        path = std::string(pattern) + "/";
    }
    ~ScratchFolder() {
        ::unlink((path + "file").c_str());
        ::rmdir(path.c_str());
    }
};

const std::string& scratchFolder() {
    static const ScratchFolder folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = scratchFolder();
    std::FILE* file = std::fopen((folder + "file").c_str(), "wb");
    if (!file) std::abort();
    if (size && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);

    KAD::KS_FILE_BYTES out;
    int result = KAD::readDataFile(folder, "", "file", "", out);
    if (result != 1) {
        if (result != -108 && result != -109) std::abort();
        return 0;
    }
    if (!out.zeroAdded || out.size < 1 || out.bytes[static_cast<std::size_t>(out.size) - 1] != 0) std::abort();
    bool container = size >= 6 && std::memcmp(data, "kadlzo", 6) == 0;
    if (!container &&
        (static_cast<std::size_t>(out.size) != size + 1 || std::memcmp(out.bytes.get(), data, size) != 0)) {
        std::abort();
    }
    return 0;
}
