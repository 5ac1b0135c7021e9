// The picture generator run the way the build runs it: a strip source with a
// frame table becomes one PNG of its frames side by side, and a source it
// cannot draw gives one clear line and leaves the earlier picture alone.

#include <gtest/gtest.h>
#include <spawn.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Passed to posix_spawnp so the python3 child runs with this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Written as style.css for every run: --mark and --size fill the var() values of the strip, and
// --loop refers to itself for the failing case that needs it.
const std::string STYLE = ":root { --mark: #FF0000; --size: 2; --loop: var(--loop); }\n";

// Two frames of 4 x 2: a red 2 x 2 square at the left of the first, nothing
// visible in the second.
const std::string STRIP = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2">
  <metadata><frames shown="1"><frame/><frame shown="0"/></frames></metadata>
  <rect width="var(--size)" height="{{2 * shown}}" fill="var(--mark)" opacity="{{shown}}"/>
</svg>)svg";

// status stays -1 when the spawn fails and is 128 when the tool does not exit normally; err holds
// what the tool wrote to its standard error.
struct ToolRun {
    int status = -1;
    std::string err;
};

class SvgArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test binaries that run at the same time from
        // sharing files.
        folder_ = fs::temp_directory_path() / ("kad-svgart-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        write("style.css", STYLE);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    // The stream is a temporary, so the file is closed and complete at the end of the statement,
    // before any tool run reads it.
    void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }
    std::string read(const std::string& name) const {
        std::ifstream file(path(name), std::ios::binary);
        // The whole file as bytes; a file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Draws `source` into out.png with any further options.
    ToolRun draw(const std::string& source, std::vector<std::string> options = {}) const {
        // Arguments in the order python3 script --style style.css, then the given options, then
        // the source and out.png.
        std::vector<std::string> args = {"python3", KAD_SOURCE_DIR "/content/art/svgart.py", "--style",
                                         path("style.css")};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(path(source));
        args.push_back(path("out.png"));
        std::vector<char*> argv;
        // posix_spawnp takes non-const char pointers, which point into args; both vectors live
        // until the spawn is done.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string errPath = path("stderr");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptor 2 of the child is opened on the stderr file, truncated on each run, so err
        // holds only this run's output.
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ToolRun run;
        pid_t pid = 0;
        if (posix_spawnp(&pid, "python3", &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            // A tool stopped by a signal gives 128, which matches no status the tests expect.
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        }
        posix_spawn_file_actions_destroy(&actions);
        run.err = read("stderr");
        return run;
    }

    fs::path folder_;
};

// RGBA bytes, row after row from the top; at() returns the four bytes of one pixel, e.g. (1, 0) of
// an 8-wide picture starts at byte 4.
struct Pixels {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    const unsigned char* at(int x, int y) const { return &rgba[static_cast<std::size_t>((y * width + x) * 4)]; }
};

Pixels load(const std::string& file) {
    Pixels pixels;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &pixels.width, &pixels.height, &channels, 4);
    // A file stb_image cannot read comes back with rgba empty.
    if (data == nullptr) return pixels;
    // The pixels are copied out before stb_image's own buffer is freed.
    pixels.rgba.assign(data, data + static_cast<std::size_t>(pixels.width * pixels.height * 4));
    stbi_image_free(data);
    return pixels;
}

TEST_F(SvgArtTest, AFrameTableDrawsEachFrameWithItsValuesSideBySide) {
    write("strip.svg", STRIP);
    const ToolRun run = draw("strip.svg");
    ASSERT_EQ(run.status, 0) << run.err;
    const Pixels pixels = load(path("out.png"));
    // Two frames of 4 x 2 side by side make a picture of 8 x 2.
    ASSERT_EQ(pixels.width, 8);
    ASSERT_EQ(pixels.height, 2);
    for (int y = 0; y < 2; ++y) {
        SCOPED_TRACE(y);
        const unsigned char* inside = pixels.at(1, y);
        // At x = 1 the first frame's rectangle has width var(--size) = 2, height 2 * shown = 2 and
        // opacity shown = 1, so the pixel is opaque red.
        EXPECT_EQ(std::vector<int>(inside, inside + 4), (std::vector<int>{255, 0, 0, 255}));
        // Beside the square the pixel is invisible but carries its colour, so
        // that linear filtering does not darken the edge.
        const unsigned char* beside = pixels.at(2, y);
        // x = 2 is the first column just right of the 2-wide square.
        EXPECT_EQ(std::vector<int>(beside, beside + 4), (std::vector<int>{255, 0, 0, 0}));
        // The second frame has shown = 0, giving the rectangle height 0 and opacity 0, so columns
        // 4 to 7 have alpha 0 on both rows.
        for (int x = 4; x < 8; ++x) EXPECT_EQ(pixels.at(x, y)[3], 0) << "the second frame shows something at " << x;
    }
}

TEST_F(SvgArtTest, SizeScalesTheWholePictureAndCropKeepsAPart) {
    write("strip.svg", STRIP);
    // --size 16x4 doubles the 8 x 2 strip in both directions.
    ToolRun run = draw("strip.svg", {"--size", "16x4"});
    ASSERT_EQ(run.status, 0) << run.err;
    Pixels pixels = load(path("out.png"));
    EXPECT_EQ(pixels.width, 16);
    EXPECT_EQ(pixels.height, 4);

    // The crop reads as x, y, width, height, as the width checked shows: 1,0,3,2 keeps columns 1
    // to 3, so its first pixel lies inside the square and its second beside it.
    run = draw("strip.svg", {"--crop", "1,0,3,2"});
    ASSERT_EQ(run.status, 0) << run.err;
    pixels = load(path("out.png"));
    ASSERT_EQ(pixels.width, 3);
    EXPECT_EQ(pixels.at(0, 0)[3], 255);
    EXPECT_EQ(pixels.at(1, 0)[3], 0);
}

// A picture that covers every pixel (a background) comes from the rasteriser
// without an alpha channel; it still becomes the RGBA picture the game loads,
// opaque everywhere and with its colours, a gradient's rows included.
TEST_F(SvgArtTest, AnOpaquePictureBecomesAnOpaqueRgbaPicture) {
    // The top two rows are one flat colour; the bottom two run from black at the left to white at
    // the right.
    write("opaque.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4">
  <defs><linearGradient id="g" x2="1"><stop offset="0" stop-color="#000000"/>
  <stop offset="1" stop-color="#FFFFFF"/></linearGradient></defs>
  <rect width="6" height="2" fill="#204080"/><rect y="2" width="6" height="2" fill="url(#g)"/>
</svg>)svg");
    const ToolRun run = draw("opaque.svg");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string png = read("out.png");
    ASSERT_GT(png.size(), 26u);
    // Byte 25 of a PNG is the colour type in its IHDR chunk, after the 8-byte signature, the chunk
    // length and type, width, height and bit depth; 6 means RGBA.
    EXPECT_EQ(png[25], 6) << "the PNG's colour type is not RGBA";
    const Pixels pixels = load(path("out.png"));
    ASSERT_EQ(pixels.width, 6);
    for (int x = 0; x < 6; ++x) {
        SCOPED_TRACE(x);
        // Row 0 must carry the flat fill exactly, opaque.
        EXPECT_EQ(std::vector<int>(pixels.at(x, 0), pixels.at(x, 0) + 4), (std::vector<int>{0x20, 0x40, 0x80, 255}));
        EXPECT_EQ(pixels.at(x, 3)[3], 255);
        if (x > 0) {
            // In row 3 each red value must be above the one to its left, so the gradient is kept,
            // not flattened.
            EXPECT_GT(pixels.at(x, 3)[0], pixels.at(x - 1, 3)[0]) << "the gradient does not rise";
        }
    }
}

TEST_F(SvgArtTest, ASourceItCannotDrawGivesOneClearLineAndKeepsTheEarlierPicture) {
    // Opening tag shared by most cases, left open so that each case adds its own body and </svg>.
    const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2">)svg";
    const struct {
        const char* what;
        std::string source;
        std::vector<std::string> options;
        const char* message;
    } cases[] = {
        {"an unknown style value",
         svg + R"svg(<rect fill="var(--nope)"/></svg>)svg",
         {},
         "unknown style value var(--nope)"},
        {"a style value defined through itself",
         svg + R"svg(<rect fill="var(--loop)"/></svg>)svg",
         {},
         "--loop is defined through itself"},
        {"a value no frame has", svg + R"svg(<rect width="{{missing}}"/></svg>)svg", {}, "no frame value \"missing\""},
        {"code in an expression",
         svg + R"svg(<rect width="{{__import__('os').getcwd()}}"/></svg>)svg",
         {},
         "only numbers"},
        {"text where a number is needed",
         svg + R"svg(<rect width="{{2 * colour}}"/></svg>)svg",
         {"--set", "colour=red"},
         "{{2 * colour}}"},
        {"a size that is not in pixels",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="4em" height="2"/>)svg",
         {},
         "width in whole pixels"},
        {"a file that is not XML", "<svg", {}, "source.svg"},
        {"a crop outside the picture", svg + "</svg>", {"--crop", "2,0,4,2"}, "outside the 4 x 2 picture"},
        {"a size of zero", svg + "</svg>", {"--size", "0x2"}, "--size wants WIDTHxHEIGHT"},
    };
    // out.png holds a marker text before every case, so each case can check that a failed run did
    // not replace it.
    write("out.png", "the earlier picture");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write("source.svg", c.source);
        const ToolRun run = draw("source.svg", c.options);
        // Each failing run must exit with 1 and write exactly one line that starts with "svgart: "
        // and contains the case's message.
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.rfind("svgart: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(read("out.png"), "the earlier picture");
    }
}

}  // namespace
