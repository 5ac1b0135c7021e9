// The data folder is found beside the program, whatever the current folder,
// and is never made: a missing one must be reported, not replaced.

#include "ResourceFixture.h"

#include "engine/resources/KDataPaths.h"
#include "engine/resources/KFileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace KAD;
using namespace KAD::test;

namespace {

namespace fs = std::filesystem;

TEST(DataPaths, TheRootBesideTheProgramIsFoundButNeverMade) {
    TempFolder temp;
    ASSERT_TRUE(makeFolders(temp.path() + "game/Resources"));
    ASSERT_TRUE(makeFolders(temp.path() + "bare"));
    ASSERT_TRUE(makeFolders(temp.path() + "odd"));
    writeFile(temp.path() + "odd/Resources", "a file, not a folder");
    const struct {
        std::string folder;
        std::string programFolder;
        bool missing;
    } cases[] = {
        {temp.path() + "game", temp.path() + "game/", false}, {temp.path() + "game\\", temp.path() + "game/", false},
        {temp.path() + "bare/", temp.path() + "bare/", true}, {temp.path() + "odd", temp.path() + "odd/", true},
        {temp.path() + "gone", temp.path() + "gone/", true},
    };
    for (const auto& c : cases) {
        const KS_DATA_PATHS paths = makeDataPaths(c.folder);
        EXPECT_EQ(paths.programFolder, c.programFolder) << c.folder;
        EXPECT_EQ(paths.resourceRoot, c.programFolder + "Resources/") << c.folder;
        EXPECT_EQ(paths.rootMissing, c.missing) << c.folder;
    }
    EXPECT_EQ(pathKind(temp.path() + "bare/Resources"), KE_PATH_KIND::MISSING);
    EXPECT_EQ(pathKind(temp.path() + "gone"), KE_PATH_KIND::MISSING);
    EXPECT_EQ(pathKind(temp.path() + "odd/Resources"), KE_PATH_KIND::FILE);
    // A program whose folder cannot be told has no data to read.
    const KS_DATA_PATHS unknown = makeDataPaths("");
    EXPECT_TRUE(unknown.rootMissing);
    EXPECT_EQ(unknown.resourceRoot, "");
}

// An installed program keeps its data in PREFIX/share/PROGRAM; a Resources
// folder beside the program still wins, so a build runs its own data.
TEST(DataPaths, AnInstalledProgramFindsItsSharedDataFolder) {
    TempFolder temp;
    ASSERT_TRUE(makeFolders(temp.path() + "usr/bin"));
    ASSERT_TRUE(makeFolders(temp.path() + "usr/share/nonograms/Resources"));
    const KS_DATA_PATHS installed = makeDataPaths(temp.path() + "usr/bin", "nonograms");
    EXPECT_FALSE(installed.rootMissing);
    EXPECT_EQ(installed.programFolder, temp.path() + "usr/bin/");
    EXPECT_EQ(installed.resourceRoot, temp.path() + "usr/share/nonograms/Resources/");
    EXPECT_TRUE(makeDataPaths(temp.path() + "usr/bin", "other").rootMissing);
    ASSERT_TRUE(makeFolders(temp.path() + "usr/bin/Resources"));
    EXPECT_EQ(makeDataPaths(temp.path() + "usr/bin", "nonograms").resourceRoot, temp.path() + "usr/bin/Resources/");
}

TEST(DataPaths, FolderOfAFilePath) {
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"/opt/game/nonograms", "/opt/game/"}, {"/nonograms", "/"}, {"C:\\Games\\game.exe", "C:/Games/"},
        {"/opt/game/", "/opt/game/"},          {"nonograms", ""},   {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(folderOf(c.path), c.folder) << c.path;
}

// This test program lives in the same folder as the game and its data.
TEST(DataPaths, TheProgramFolderIsTheExecutablesWhateverTheCurrentFolder) {
    const std::string binFolder = fs::canonical(KAD_BIN_DIR).string() + "/";
    const fs::path started = fs::current_path();
    TempFolder temp;
    fs::current_path(temp.path());
    EXPECT_EQ(executableFolder(), binFolder);
    const KS_DATA_PATHS& paths = dataPaths();
    EXPECT_EQ(paths.programFolder, binFolder);
    EXPECT_EQ(paths.resourceRoot, binFolder + "Resources/");
    EXPECT_FALSE(paths.rootMissing);
    EXPECT_EQ(fs::current_path(), fs::path(temp.path()).parent_path()) << "the current folder is left alone";
    EXPECT_FALSE(fs::exists(temp.path() + "Resources"));
    fs::current_path(started);
}

}  // namespace
