/*
 * Tests reading resource bytes from loose files, packed files and zip archives under a temporary
 * Resources root, then checks the helpers that list folders, recognise zips and locate the user
 * data folder. The DataFile fixture lays out one sample of each kind of input in SetUp. Its read
 * helper turns readDataFile's integer result into text, so a single string comparison covers both
 * success and failure. Hostile archives are built with writeZip, rewritten through libzip, and
 * then edited byte by byte.
 */
#include "ResourceFixture.h"

#include "engine/resources/KDataFile.h"
#include "engine/resources/KDataPaths.h"
#include "engine/resources/KFileSystem.h"
#include "engine/resources/KPackedFormat.h"
#include "engine/resources/KS_RESOURCE.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>

using namespace KAD;
using namespace KAD::test;

namespace {

class DataFile : public ::testing::Test {
protected:
    void SetUp() override {
        // root ends with a slash, so the paths below are joined by plain concatenation.
        root = temp.path() + "Resources/";
        writeFile(root + "ten.txt", "0123456789");
        writeFile(root + "data/ten.txt", "0123456789");
        // The cut and oversized files are both made from this valid packed container, so each
        // differs from a good one in exactly one way.
        std::vector<unsigned char> packed = packBytes("0123456789");
        writeFile(root + "data/packed.txt", std::string(packed.begin(), packed.end()));
        // Dropping the last two bytes leaves the payload shorter than the container declares.
        writeFile(root + "data/cut.txt", std::string(packed.begin(), packed.end() - 2));
        std::string oversized(packed.begin(), packed.end());
        // Overwrites the four bytes right after the magic with a large value; reading the result
        // must fail with the same result as the truncated file.
        oversized.replace(kPackedMagicSize, 4, "\xFF\xFF\xFF\x7F");
        writeFile(root + "data/oversized.txt", oversized);
        // The archive holds a plain entry, a password-protected entry and an entry in a subfolder,
        // so name lookup, passwords and nested names are each covered.
        writeZip(root + "data/arch.zip",
                 {{"ten.txt", "0123456789", ""}, {"secret.txt", "classified", "Right1"}, {"Sub/deep.txt", "deep", ""}});
    }

    // Reads and returns the bytes, or the failing result as text.
    std::string read(const std::string& path, const std::string& name, const std::string& password = "") {
        KS_FILE_BYTES out;
        int result = readDataFile(root, path, name, password, out);
        // Any result other than 1 is a failure, and the number is kept so cases can tell failures
        // apart; a missing entry, for example, gives "error -108".
        if (result != 1) return "error " + std::to_string(result);
        // out.size counts every byte, so the zero byte added to loose and packed reads shows up as
        // the 11th character.
        return std::string(reinterpret_cast<const char*>(out.bytes.get()), static_cast<std::size_t>(out.size));
    }

    TempFolder temp;
    std::string root;
};

}  // namespace

TEST_F(DataFile, LooseFilesGetAZeroByteZipEntriesDoNot) {
    // Loose and packed reads come back with one extra zero byte, while zip entries come back
    // exactly as stored; a backslash in the archive path is accepted like a slash.
    EXPECT_EQ(read("", "ten.txt"), std::string("0123456789\0", 11));
    EXPECT_EQ(read("data", "ten.txt"), std::string("0123456789\0", 11));
    EXPECT_EQ(read("data", "packed.txt"), std::string("0123456789\0", 11));
    EXPECT_EQ(read("data/arch.zip", "ten.txt"), "0123456789");
    EXPECT_EQ(read("data/arch.zip", "Sub/deep.txt"), "deep");
    EXPECT_EQ(read("data\\arch.zip", "ten.txt"), "0123456789");
}

TEST_F(DataFile, FailuresGiveTheirResult) {
    struct Case {
        const char* path;
        const char* name;
        const char* password;
        const char* expected;
    };
    // Entry names are matched case-sensitively, so "TEN.TXT" fails with -1, not -108. A missing or
    // wrong password gives the same result as a missing file. A password given for an unencrypted
    // entry is ignored. An empty name succeeds with no bytes, and a file used as the path fails
    // with -1.
    const Case cases[] = {
        {"nowhere", "ten.txt", "", "error -1"},
        {"data", "missing.txt", "", "error -108"},
        {"data", "cut.txt", "", "error -109"},
        {"data", "oversized.txt", "", "error -109"},
        {"data/arch.zip", "TEN.TXT", "", "error -1"},
        {"data/arch.zip", "secret.txt", "", "error -108"},
        {"data/arch.zip", "secret.txt", "Wrong", "error -108"},
        {"data/arch.zip", "secret.txt", "Right1", "classified"},
        {"data/arch.zip", "ten.txt", "Right1", "0123456789"},
        {"data/arch.zip", "", "", ""},
        {"ten.txt", "x", "", "error -1"},
    };
    // The streamed path and name show which case failed.
    for (const Case& c : cases) EXPECT_EQ(read(c.path, c.name, c.password), c.expected) << c.path << " " << c.name;
}

TEST_F(DataFile, FailedReadLeavesTheEntryUnchanged) {
    // After a failed read the entry must still have no data and KIND_NONE; the same entry is then
    // reused with another name below.
    KS_RESOURCE entry;
    entry.name = "missing.txt";
    entry.path = "data";
    EXPECT_EQ(readResource(root, entry), -108);
    EXPECT_EQ(entry.data, nullptr);
    EXPECT_EQ(entry.kind, KIND_NONE);
    entry.name = "ten.txt";
    ASSERT_EQ(readResource(root, entry), 1);
    EXPECT_EQ(entry.size, 11);
    EXPECT_EQ(entry.kind, KIND_RAW);
    // On success, data points at the start of the buffer the entry owns, and size includes the
    // added zero byte: 10 digits plus 1.
    EXPECT_EQ(entry.data, entry.bytes.get());
}

namespace {

// A zip of one stored entry whose local and central headers are patched:
// `bytes` go to the given offsets from each header's signature.
void writePatchedZip(const std::string& path, std::size_t localOffset, std::size_t centralOffset,
                     const std::string& patch) {
    // Reopening with libzip and setting index 0, the only entry, to ZIP_CM_STORE makes zip_close
    // rewrite it uncompressed, so the 64 bytes of 'x' lie in the file as they are.
    writeZip(path, {{"entry.bin", std::string(64, 'x'), ""}});
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), 0, &error);
    ASSERT_EQ(zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
    std::string bytes = readFile(path);
    for (auto [signature, offset] :
         {std::pair{std::string("PK\3\4"), localOffset}, std::pair{std::string("PK\1\2"), centralOffset}}) {
        // find returns the first match. The local header comes before the stored data and the
        // central header after it, and neither the 'x' payload nor the name contains a signature,
        // so each match is the real header.
        std::size_t at = bytes.find(signature);
        ASSERT_NE(at, std::string::npos);
        // The same patch goes in at localOffset from the local signature and at centralOffset from
        // the central one, so both headers carry the same values.
        bytes.replace(at + offset, patch.size(), patch);
    }
    writeFile(path, bytes);
}

}  // namespace

TEST_F(DataFile, HostileZipEntriesAreRefused) {
    // A declared size of 4 GiB - 16 must be refused before anything is allocated.
    writePatchedZip(root + "data/huge.zip", 22, 24, std::string("\xF0\xFF\xFF\xFF", 4));
    EXPECT_EQ(read("data/huge.zip", "entry.bin"), "error -109");
    // Strong encryption and an unknown compression method: refused before
    // libzip builds (and, with a password, leaks) its decoding layers.
    writePatchedZip(root + "data/odd.zip", 6, 8, std::string("\x57\x00\x80\x00", 4));
    // With or without a password, the entry reads like a missing one.
    EXPECT_EQ(read("data/odd.zip", "entry.bin", "pw"), "error -108");
    EXPECT_EQ(read("data/odd.zip", "entry.bin"), "error -108");
}

TEST(FileSystem, ListingsAreSortedAndFiltered) {
    TempFolder temp;
    for (const char* name : {"b.txt", "A.txt", "a.txt", "C.txt", "_x", "a10"}) writeFile(temp.path() + name, "x");
    ASSERT_TRUE(makeFolders(temp.path() + "Dir/sub/deeper"));
    ASSERT_TRUE(makeFolders(temp.path() + "another"));
    // Names sort ignoring case, with an uppercase name before its lowercase twin and "_x" before
    // letters; listing folders gives only the two top-level ones, not "sub" or "deeper".
    EXPECT_EQ(listFolder(temp.path(), KE_LIST_MODE::FILES),
              (std::vector<std::string>{"_x", "A.txt", "a.txt", "a10", "b.txt", "C.txt"}));
    EXPECT_EQ(listFolder(temp.path(), KE_LIST_MODE::FOLDERS), (std::vector<std::string>{"another", "Dir"}));
    // A missing folder lists as empty instead of failing.
    EXPECT_TRUE(listFolder(temp.path() + "nothing", KE_LIST_MODE::FILES).empty());
    // normalizePath turns the backslash into a separator that pathKind can resolve.
    EXPECT_EQ(pathKind(normalizePath(temp.path() + "Dir\\sub")), KE_PATH_KIND::FOLDER);
    // makeFolders fails when part of the path is an existing file.
    EXPECT_FALSE(makeFolders(temp.path() + "b.txt/inner"));
}

TEST(FileSystem, ZipArchivesAreToldByTheirFirstBytes) {
    TempFolder temp;
    writeZip(temp.path() + "a.zip", {{"x", "y", ""}});
    // A three-byte file holding just "PK\3" already counts as a zip, so only the opening bytes
    // decide; "PK\5\6" does not count.
    writeFile(temp.path() + "pk", std::string("PK\3"));
    writeFile(temp.path() + "pk2", std::string("PK\5\6"));
    EXPECT_TRUE(isZipArchive(temp.path() + "a.zip"));
    EXPECT_TRUE(isZipArchive(temp.path() + "pk"));
    EXPECT_FALSE(isZipArchive(temp.path() + "pk2"));
    EXPECT_FALSE(isZipArchive(temp.path() + "missing"));
}

TEST(DataPaths, UserFolderFollowsXdgDataHome) {
    struct SavedVariable {
        const char* name;
        std::string value;
        bool set;
        // set records whether the variable existed, so a variable that was unset is unset again
        // instead of being restored as empty.
        explicit SavedVariable(const char* n)
            : name(n), value(std::getenv(n) ? std::getenv(n) : ""), set(std::getenv(n)) {}
        ~SavedVariable() { set ? ::setenv(name, value.c_str(), 1) : ::unsetenv(name); }
    } xdg("XDG_DATA_HOME"), home("HOME");
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    // An absolute XDG_DATA_HOME is used as given, with the two names added as folders and a
    // trailing slash.
    EXPECT_EQ(userFolder("Company", "Product"), "/xdg/data/Company/Product/");
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_DATA_HOME", "relative", 1);
    // A relative XDG_DATA_HOME is ignored and the result falls back to HOME/.local/share, the same
    // as when it is unset.
    EXPECT_EQ(userFolder("C", "P"), "/home/someone/.local/share/C/P/");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(userFolder("C", "P"), "/home/someone/.local/share/C/P/");
}
