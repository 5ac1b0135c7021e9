// Sizes declared inside data files are claims. A few damaged bytes that claim
// hundreds of megabytes must be refused without the reader allocating them.
#include "AllocationProbe.h"
#include "ResourceFixture.h"

#include "engine/resources/KCZipArchive.h"
#include "engine/resources/KDataFile.h"
#include "engine/resources/KPackedFormat.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace KAD;
using namespace KAD::test;

namespace {

// Two hundred mebibytes, 209,715,200 bytes. It fits a signed 32-bit size but is 200 times kSmall,
// so allocating it would show in the probe.
constexpr std::int32_t kClaim = 200 * 1024 * 1024;
// Far below every claim, far above what reading a small file needs.
constexpr std::size_t kSmall = 1024 * 1024;

// Overwrites four bytes starting at at, lowest byte first, so 0x01020304 becomes 04 03 02 01. at +
// 4 must not exceed the string's length.
void putLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

// A packed container: the magic, the four-byte size field right after it, then payload bytes of
// 0x11. A size of -2 is stored as FE FF FF FF, and a zero payload leaves only the header.
std::string containerClaiming(std::int32_t size, std::size_t payload) {
    std::string bytes(kPackedMagic, kPackedMagicSize);
    bytes += std::string(4, '\0');
    putLittleEndian(bytes, kPackedMagicSize, static_cast<std::uint32_t>(size));
    return bytes + std::string(payload, '\x11');
}

// Rewrites the uncompressed size in every local and central zip header.
std::string zipClaiming(std::string zip, std::uint32_t size) {
    // Offsets of the uncompressed-size field in the zip local file header and in the central
    // directory header. Searching again from at + 4 moves past each match.
    const struct {
        const char* signature;
        std::size_t sizeOffset;
    } headers[] = {{"PK\x03\x04", 22}, {"PK\x01\x02", 24}};
    for (const auto& h : headers) {
        for (std::size_t at = zip.find(h.signature); at != std::string::npos; at = zip.find(h.signature, at + 4))
            putLittleEndian(zip, at + h.sizeOffset, size);
    }
    return zip;
}

}  // namespace

TEST(DeclaredSize, LzoBoundHoldsForTheMostCompressibleData) {
    const std::string zeros(4 * 1024 * 1024, '\0');
    const std::vector<unsigned char> packed = packBytes(zeros);
    // The compressed block without its container header. One byte more than block times
    // kLzoMaxExpansion must be refused, and so must any negative size.
    const std::size_t block = packed.size() - kPackedHeaderSize;
    EXPECT_TRUE(packedSizePlausible(static_cast<std::int32_t>(zeros.size()), block));
    EXPECT_FALSE(packedSizePlausible(static_cast<std::int32_t>(block * kLzoMaxExpansion + 1), block));
    EXPECT_FALSE(packedSizePlausible(-1, block));
}

TEST(DeclaredSize, ImpossibleClaimsAreRefusedBeforeAllocating) {
    if (!AllocationProbe::available()) GTEST_SKIP() << "needs the sanitizer's allocation hooks";
    TempFolder temp;
    // Three impossible claims: the largest int32 with no payload, 200 MiB backed by 16 bytes, and
    // a negative size.
    writeFile(temp.path() + "data/header-only.bin", containerClaiming(0x7FFFFFFF, 0));
    writeFile(temp.path() + "data/few-bytes.bin", containerClaiming(kClaim, 16));
    writeFile(temp.path() + "data/negative.bin", containerClaiming(-2, 16));
    writeZip(temp.path() + "stored.zip", {{"a.txt", "hello, world", ""}});
    // A valid stored entry of twelve bytes whose headers now claim kClaim.
    writeFile(temp.path() + "claims.zip", zipClaiming(readFile(temp.path() + "stored.zip"), kClaim));

    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"data", "header-only.bin"}, {"data", "few-bytes.bin"}, {"data", "negative.bin"}, {"claims.zip", "a.txt"}};
    for (const auto& c : cases) {
        KS_FILE_BYTES out;
        // A new probe each pass starts the largest size at zero, so only this case's read is
        // measured.
        AllocationProbe probe;
        EXPECT_EQ(readDataFile(temp.path(), c.path, c.name, "", out), KR_READ_ERROR) << c.name;
        EXPECT_LT(probe.largest(), kSmall) << c.name;
        EXPECT_EQ(out.bytes, nullptr) << c.name;
    }
}

TEST(DeclaredSize, ZipEntriesLargerThanTheFirstBufferStillReadWhole) {
    TempFolder temp;
    std::string big(300000, '\0');
    // Values are i*7 mod 251, so byte 40 is 280 - 251 = 29; a misplaced chunk would fail the
    // compare.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
    writeZip(temp.path() + "big.zip", {{"big.bin", big, ""}});
    KS_FILE_BYTES out;
    ASSERT_EQ(readDataFile(temp.path(), "big.zip", "big.bin", "", out), KR_OK);
    ASSERT_EQ(out.size, static_cast<std::int32_t>(big.size()));
    EXPECT_EQ(std::memcmp(out.bytes.get(), big.data(), big.size()), 0);
    EXPECT_EQ(out.bytes[big.size()], 0) << "a zero follows the entry";
}
