/*
 * Checks writeFileAtomically, which writes content to a target path, can keep the previous file
 * under a backup suffix, and reports failure through an error string. Each test works in a folder
 * under the system temp folder named after the process id. The folder is emptied before and after
 * each test. Tests count what is left in it to prove no temporary file survives. The last test
 * plants files named like interrupted saves and checks that one save removes only those belonging
 * to processes that no longer exist.
 */
#include "engine/resources/KAtomicFile.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

using namespace KAD;
namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // remove_all clears anything left by an earlier run that had the same pid.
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
    // Counts only direct children, so a blocking folder with content inside counts once.
    std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {})); }

    fs::path folder_;
};

TEST_F(AtomicFileTest, WritesNewFileAndReplacesOldOneKeepingTheBackup) {
    std::string error;
    const std::string target = path("players.xml");
    ASSERT_TRUE(writeFileAtomically(target, "first", error, {".bak"})) << error;
    EXPECT_EQ(read(target), "first");
    EXPECT_FALSE(fs::exists(target + ".bak"));  // nothing to keep yet

    // Six bytes with a zero inside: the content must be written by length, not cut off at the
    // zero.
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
    // A non-empty folder at the backup path cannot be replaced by a rename.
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

// A save killed before its rename leaves "NAME.tmpPID-N"; the next save
// removes those of writers that are gone and nothing else.
TEST_F(AtomicFileTest, ASaveRemovesTheTemporaryFilesOfKilledWritersOnly) {
    const std::string target = path("players.xml");
    // One past pid_max is a pid no process can hold. The parent process is alive while the test
    // runs.
    std::ifstream pidMax("/proc/sys/kernel/pid_max");
    long maxPid = 0;
    pidMax >> maxPid;
    ASSERT_GT(maxPid, 0);
    const std::string gone = std::to_string(maxPid + 1);  // no process can have it
    const std::string alive = std::to_string(::getppid());
    // Removed: .tmp after the target's name or the backup's name, followed by a dead pid, a dash
    // and one number. Kept: a live pid, no counter, two counters, a non-numeric tail, another
    // file's temporary file and an empty pid.
    const std::vector<std::pair<std::string, bool>> cases = {
        {target + ".tmp" + gone + "-0", false},      {target + ".bak.tmp" + gone + "-3", false},
        {target + ".tmp" + alive + "-0", true},      {target + ".tmp" + gone, true},
        {target + ".tmp" + gone + "-0-1", true},     {target + ".tmpnotes", true},
        {path("other.xml.tmp") + gone + "-0", true}, {target + ".tmp-0", true},
    };
    for (const auto& [name, _] : cases) std::ofstream(name) << "partial";

    std::string error;
    ASSERT_TRUE(writeFileAtomically(target, "state", error, {".bak"})) << error;
    for (const auto& [name, kept] : cases) EXPECT_EQ(fs::exists(name), kept) << name;
}

}  // namespace
