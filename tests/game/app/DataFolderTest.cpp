// The program (here the puzzle demo, which shares the game's start) finds
// its data beside itself, whatever folder it starts in, and
// ends with the load-error status, after naming what is missing, when that
// data is missing or damaged: never an empty window that ends as a success.

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr int LOAD_ERROR_STATUS = 3;
constexpr unsigned PAPER = 0xEEF1F5;
const fs::path BUILT = KAD_BIN_DIR;

void write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

struct DataFolderTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("nonograms-data-" + std::to_string(::getpid()));
    fs::path elsewhere = folder / "elsewhere";
    fs::path copy = folder / "copy";

    void SetUp() override {
        ASSERT_TRUE(fs::exists(BUILT / "nonograms")) << "build the nonograms target first";
        fs::create_directories(elsewhere);
        fs::create_directories(copy);
        // A link is enough for the program to see its own folder as `copy`.
        std::error_code linkError;
        fs::create_hard_link(BUILT / "nonograms", copy / "nonograms", linkError);
        if (linkError) fs::copy_file(BUILT / "nonograms", copy / "nonograms");
    }
    void TearDown() override { fs::remove_all(folder); }

    void copyResources() { fs::copy(BUILT / "Resources", copy / "Resources", fs::copy_options::recursive); }
};

TEST_F(DataFolderTest, StartedFromAnotherFolderTheGameShowsItsPuzzleAndMakesNothingThere) {
    const gcTest::GameRun run = gcTest::runGame({"-testscene", "puzzle", "-frames", "30", "-screenshot", "shot.png"},
                                                {}, {.folder = elsewhere});
    ASSERT_EQ(run.status, 0) << run.output;
    const gcTest::Picture shot = gcTest::loadPicture(elsewhere / "shot.png");
    ASSERT_EQ(shot.width, 1024) << "the screenshot path is taken from the starting folder";
    int paper = 0;
    for (int y = 0; y < shot.height; y += 4) {
        for (int x = 0; x < shot.width; x += 4) paper += shot.rgb(x, y) == PAPER;
    }
    EXPECT_GT(paper, 1000) << "the puzzle's paper is drawn, not an empty screen";
    EXPECT_FALSE(fs::exists(elsewhere / "Resources"));
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
}

TEST_F(DataFolderTest, MissingOrDamagedDataEndsWithTheLoadErrorAfterNamingIt) {
    const fs::path data = copy / "Resources/data/share";
    enum Data { NONE, EMPTY, BUILT_DATA };
    const struct {
        const char* what;
        Data start;
        std::function<void()> damage;
        std::vector<std::string> arguments;
        std::string named;
    } cases[] = {
        {"no data folder", NONE, [] {}, {}, (copy / "Resources/").string()},
        {"an empty data folder", EMPTY, [] {}, {}, "data/share/font fonts.xml"},
        {"no fonts", BUILT_DATA, [&] { fs::remove(data / "font/fonts.xml"); }, {}, "data/share/font fonts.xml"},
        {"damaged effects",
         BUILT_DATA,
         [&] { write(data / "gameplay/effects.xml", "<effects><square"); },
         {},
         "data/share/gameplay effects.xml"},
        {"no clue numbers",
         BUILT_DATA,
         [&] { fs::remove(data / "gameplay/numbers.xml"); },
         {},
         "data/share/gameplay numbers.xml"},
        {"no levels", BUILT_DATA, [&] { fs::remove_all(data / "levels"); }, {}, "data/share/levels/demo"},
        {"a damaged first level",
         BUILT_DATA,
         [&] { write(data / "levels/demo/1-heart.xml", "<level"); },
         {},
         "data/share/levels/demo 1-heart.xml"},
        {"a missing level asked for",
         BUILT_DATA,
         [] {},
         {"-level", "data/share/levels/demo 9-none.xml"},
         "data/share/levels/demo 9-none.xml"},
    };
    for (const auto& c : cases) {
        fs::remove_all(copy / "Resources");
        if (c.start == EMPTY) fs::create_directory(copy / "Resources");
        if (c.start == BUILT_DATA) copyResources();
        c.damage();
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"-testscene", "puzzle", "-frames", "5"});
        const gcTest::GameRun run =
            gcTest::runGame(arguments, {}, {.program = copy / "nonograms", .folder = elsewhere});
        EXPECT_EQ(run.status, LOAD_ERROR_STATUS) << c.what << "\n" << run.output;
        EXPECT_NE(run.output.find("\"" + c.named + "\""), std::string::npos) << c.what << "\n" << run.output;
        EXPECT_EQ(fs::exists(copy / "Resources"), c.start != NONE) << c.what << ": no data folder is made";
    }
    fs::remove_all(copy / "Resources");
    EXPECT_FALSE(fs::exists(elsewhere / "Resources"));
}

}  // namespace
