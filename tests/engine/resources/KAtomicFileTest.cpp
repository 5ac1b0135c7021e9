#include "engine/resources/KAtomicFile.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace KAD;
namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("atomic-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const char* name) const { return (folder_ / name).string(); }
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {})); }

    fs::path folder_;
};

TEST_F(AtomicFileTest, WritesNewFileAndReplacesOldOneKeepingTheBackup) {
    std::string error;
    const std::string target = path("players.xml");
    ASSERT_TRUE(writeFileAtomically(target, "first", error, {".bak"})) << error;
    EXPECT_EQ(read(target), "first");
    EXPECT_FALSE(fs::exists(target + ".bak"));  // nothing to keep yet

    ASSERT_TRUE(writeFileAtomically(target, std::string("sec\0nd", 6), error, {".bak"})) << error;
    EXPECT_EQ(read(target), std::string("sec\0nd", 6));
    EXPECT_EQ(read(target + ".bak"), "first");
    EXPECT_EQ(entries(), 2u);  // no temporary file left behind
}

// Tests run as root, where permissions stop nothing; a folder standing where
// a file must go makes the rename fail for everyone.
TEST_F(AtomicFileTest, AFailedBackupLeavesTheTargetAsItWas) {
    std::string error;
    const std::string target = path("players.xml");
    ASSERT_TRUE(writeFileAtomically(target, "old", error));
    fs::create_directories(target + ".bak/occupied");

    EXPECT_FALSE(writeFileAtomically(target, "new", error, {".bak"}));
    EXPECT_NE(error.find("players.xml.bak"), std::string::npos) << error;
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(entries(), 2u);  // the target and the blocking folder, no temporary file
}

TEST_F(AtomicFileTest, AFailedRenameLeavesNoTemporaryFile) {
    std::string error;
    fs::create_directories(path("players.xml/occupied"));
    EXPECT_FALSE(writeFileAtomically(path("players.xml"), "new", error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AMissingFolderIsAnErrorNotACrash) {
    std::string error;
    EXPECT_FALSE(writeFileAtomically(path("no/such/folder/file"), "x", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
