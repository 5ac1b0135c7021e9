/*
 * Checks KCPackedFile, which opens a file, tells from its header whether it is a container made by
 * packBytes, and reads its content into a caller's buffer. Containers are built in memory,
 * sometimes given a false size field by withSize, written to a temporary folder, then opened and
 * read. Files that are not containers must read back raw, byte for byte. Damaged containers must
 * either be flagged by sizeValid or fail in read without writing past the buffer.
 */
#include "ResourceFixture.h"

#include "engine/resources/KCPackedFile.h"
#include "engine/resources/KPackedFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

using namespace KAD;
using KAD::test::TempFolder;
using KAD::test::writeFile;

namespace {

std::string toString(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string sampleBytes(std::size_t size) {
    std::mt19937 random(7);
    std::string out(size, '\0');
    // The fixed seed 7 makes runs repeatable. Every third byte (indices 0, 3, 6 and so on) is 'a'
    // and the rest are random, so the data compresses only in part.
    for (std::size_t i = 0; i < size; ++i) out[i] = i % 3 ? static_cast<char>(random()) : 'a';
    return out;
}

// Opens and reads path; returns false when either step fails.
bool readPacked(const std::string& path, std::string& out, bool* compressed = nullptr) {
    KCPackedFile file;
    if (!file.open(path)) return false;
    if (compressed) *compressed = file.compressed();
    out.assign(static_cast<std::size_t>(file.size()), '\0');
    // One spare byte beyond size, as every read in this file is given; only size bytes are copied
    // out.
    std::vector<unsigned char> buffer(out.size() + 1);
    if (!file.read(buffer.data())) return false;
    std::memcpy(out.data(), buffer.data(), out.size());
    return true;
}

std::string withSize(std::string container, std::int32_t size) {
    auto u = static_cast<std::uint32_t>(size);
    // The size field sits right after the magic, lowest byte first, so -5 becomes FB FF FF FF.
    for (int i = 0; i < 4; ++i) container[kPackedMagicSize + i] = static_cast<char>(u >> (8 * i));
    return container;
}

}  // namespace

TEST(PackedFile, ContainersRoundTrip) {
    TempFolder temp;
    for (std::size_t size : {0u, 1u, 17u, 4096u, 200000u}) {
        std::string original = sampleBytes(size);
        writeFile(temp.path() + "f", toString(packBytes(original)));
        std::string back;
        bool compressed = false;
        ASSERT_TRUE(readPacked(temp.path() + "f", back, &compressed)) << size;
        EXPECT_TRUE(compressed);
        EXPECT_EQ(back, original) << size;
    }
}

TEST(PackedFile, OtherFilesReadRawByteForByte) {
    TempFolder temp;
    for (const std::string& raw : {std::string(), std::string("kadlz"), std::string("kadlzX\x05\0\0\0abcdef", 16),
                                   std::string("plain text\n")}) {
        writeFile(temp.path() + "f", raw);
        std::string back;
        bool compressed = true;
        ASSERT_TRUE(readPacked(temp.path() + "f", back, &compressed)) << raw;
        EXPECT_FALSE(compressed);
        EXPECT_EQ(back, raw);
    }
}

TEST(PackedFile, DamagedContainersFailWithoutOverrun) {
    TempFolder temp;
    const std::string good = toString(packBytes(sampleBytes(5000)));
    struct Case {
        const char* what;
        std::string bytes;
        bool sizeValid;
    };
    const Case cases[] = {
        {"negative size", withSize(good, -5), false},
        {"size above the cap", withSize(good, KCPackedFile::kMaxSize + 1), false},
        {"payload far longer than the size allows", withSize(good, 10), false},
        {"a few bytes declaring more than they can make", withSize(good.substr(0, 26), 100 << 20), false},
        {"data cut short", good.substr(0, good.size() / 2), true},
        {"declares more than it holds", withSize(good, 5001), true},
        {"declares less than it holds", withSize(good, 4900), true},
        {"trailing garbage", good + "xyz", true},
        {"corrupted block", good.substr(0, 40) + std::string(good.size() - 40, '\xFF'), true},
    };
    for (const Case& c : cases) {
        writeFile(temp.path() + "f", c.bytes);
        KCPackedFile file;
        ASSERT_TRUE(file.open(temp.path() + "f")) << c.what;
        EXPECT_EQ(file.sizeValid(), c.sizeValid) << c.what;
        // For an invalid size the buffer is a single byte, so a read that wrote anything would
        // overrun the vector.
        std::vector<unsigned char> buffer(c.sizeValid ? static_cast<std::size_t>(file.size()) + 1 : 1);
        EXPECT_FALSE(file.read(buffer.data())) << c.what;
    }
    // A container cut to its first eight bytes must make open itself fail.
    writeFile(temp.path() + "f", good.substr(0, 8));
    KCPackedFile cut;
    EXPECT_FALSE(cut.open(temp.path() + "f"));
}

TEST(PackedFile, OpenAndReadMisuseFails) {
    TempFolder temp;
    writeFile(temp.path() + "f", "abc");
    KCPackedFile file;
    unsigned char buffer[4];
    EXPECT_FALSE(file.read(buffer));
    EXPECT_FALSE(file.open(temp.path() + "missing"));
    ASSERT_TRUE(file.open(temp.path() + "f"));
    // A second open on an already open file fails. The failed calls leave the size of "abc" at 3.
    EXPECT_FALSE(file.open(temp.path() + "f"));
    EXPECT_FALSE(file.read(nullptr));
    EXPECT_EQ(file.size(), 3);
}
