/*
 * Builds the on-disk inputs and fake devices that resource tests run against. TempFolder makes a
 * unique folder and removes it with its contents on destruction. The file and zip writers create
 * parent folders first. FakeDevice and FakeSounds each map every pointer they hand out to what
 * backs it, so a release or destroy is checked against what is live, and public counters record
 * how many were made and freed.
 */
#include "ResourceFixture.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace KAD::test {

TempFolder::TempFolder() {
    // mkdtemp replaces the six trailing X characters in place, so the pattern string itself
    // becomes the folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "kadres-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // An ASSERT in a void helper returns only from the helper; the calling test goes on, but the
    // failure is recorded.
    ASSERT_TRUE(out.good()) << path;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr) << path;
    for (const ZipEntry& e : entries) {
        // With 0 as the last argument, libzip does not own or free the buffer and reads it only
        // when the archive is closed, so each entry's bytes must outlive zip_close below.
        zip_source_t* source = zip_source_buffer(archive, e.bytes.data(), e.bytes.size(), 0);
        zip_int64_t index = zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << zip_strerror(archive);
        if (!e.password.empty()) {
            ASSERT_EQ(zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE,
                                              e.password.c_str()),
                      0);
        }
    }
    // The archive is written to disk only here, so a write failure shows up at this point rather
    // than at zip_open.
    ASSERT_EQ(zip_close(archive), 0);
}

// The path's characters are treated as the texture's bytes, so a path starting with "BAD" also
// yields the default texture.
KS_TEXTURE* FakeDevice::createTexture(const std::string& path) { return createTexture(path.data(), path.size()); }

KS_TEXTURE* FakeDevice::createTexture(const void* bytes, std::size_t size) {
    lastBytes.assign(static_cast<const char*>(bytes), size);
    // rfind at position 0 is a prefix test: "BADPNG" matches but "xBAD" does not. The default
    // texture is not put in live_ and does not raise created.
    if (lastBytes.rfind("BAD", 0) == 0) return &default_;
    return createBlankTexture(4, 4);
}

KS_TEXTURE* FakeDevice::createBlankTexture(int width, int height) {
    // live_ owns each texture until releaseTexture erases it, so the raw pointer stays valid until
    // then. Ids start at 1 because created is incremented first.
    auto texture = std::make_unique<KS_TEXTURE>(KS_TEXTURE{static_cast<std::uint32_t>(++created), width, height});
    KS_TEXTURE* raw = texture.get();
    live_[raw] = std::move(texture);
    return raw;
}

int FakeDevice::releaseTexture(KS_TEXTURE* texture) {
    // Null and the default texture return -1 and change no counter. Any other pointer must be live
    // or the test fails, yet released still counts it.
    if (!texture || texture == &default_) return -1;
    EXPECT_EQ(live_.erase(texture), 1u) << "released a texture that is not live";
    ++released;
    return 1;
}

KCSound* FakeSounds::makeSound(const unsigned char* bytes, std::size_t size, int bufferCount, bool whole) {
    lastWhole = whole;
    lastBufferCount = bufferCount;
    // Data shorter than four bytes, or not starting with "OggS", gives null and raises no counter,
    // though lastWhole and lastBufferCount are still recorded.
    if (size < 4 || std::string(reinterpret_cast<const char*>(bytes), 4) != "OggS") return nullptr;
    // Each handle is its own heap int, so its address is unique and does not move when handles_
    // grows. handles_ never shrinks, so an address is not reused within the fixture.
    handles_.push_back(std::make_unique<int>(++made));
    // Only the address is handed out; the cache never looks inside a sound.
    auto* sound = reinterpret_cast<KCSound*>(handles_.back().get());
    // The caller's pointer is stored, not a copy, so destroySound reads the very memory the sound
    // was made over.
    live_[sound] = Live{bytes, size};
    return sound;
}

int FakeSounds::destroySound(KCSound* sound) {
    auto it = live_.find(sound);
    // Unknown or already destroyed sounds return -1 without counting.
    if (it == live_.end()) return -1;
    // size is at least 4 here, so the last byte exists; volatile keeps the read from being
    // optimised away.
    volatile unsigned char touch = it->second.bytes[it->second.size - 1];
    (void)touch;
    live_.erase(it);
    ++destroyed;
    return 1;
}

}  // namespace KAD::test
