/*
 * Runs the built fontgen binary as a child process and checks what it leaves behind. The tests
 * check that the XML description and the PNG page agree, and that the font loads into KC_FONT_MESH
 * through a recording graphics device. They also check that every glyph rectangle keeps a
 * transparent border, and that bad arguments end with status 1 or 2, an explanation on stderr and
 * no files. The fixture gives each test a scratch folder named after the process id, and the
 * fixture's destructor removes it. runFontgen points the child's stdout and stderr at files in
 * that folder and reads them back once the child has ended.
 */
#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KC_FONT_MESH.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/platform/KCRecordingDevice.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <pugixml.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Declared so that posix_spawn can hand the test's own environment to the child.
extern char** environ;

namespace KAD::test {
namespace {

namespace fs = std::filesystem;

// The font-producing tests need DejaVu Sans at this path. Without it, fontgen ends with a status
// other than 0 and their first assertion fails.
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct FontgenRun {
    int status = -1;  // exit status, -1 when it did not end normally
    std::string out, err;
};

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs fontgen with the arguments, without a shell, its output kept in `folder`.
FontgenRun runFontgen(const std::vector<std::string>& arguments, const fs::path& folder) {
    // KAD_BIN_DIR is a build-time definition naming the folder that holds the built tools.
    const std::string program = std::string(KAD_BIN_DIR) + "/fontgen";
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // posix_spawn wants mutable char pointers ending in a null. These point into `words`, which
    // must outlive the spawn call.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const fs::path out = folder / "stdout.txt", err = folder / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's descriptors 1 and 2 are replaced by these files. O_TRUNC keeps one run's output
    // from mixing into the next run's.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    FontgenRun run;
    // When the spawn fails, the result keeps status -1 and empty output.
    if (spawned != 0) return run;
    int status = 0;
    // Blocks until the child ends, so that both capture files are complete before they are read.
    waitpid(pid, &status, 0);
    // A child killed by a signal reports -1, which never equals an expected status.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = contents(out);
    run.err = contents(err);
    // The capture files are removed so that only fontgen's own files are left for the tests to
    // look for.
    fs::remove(out);
    fs::remove(err);
    return run;
}

class FontgenTest : public ::testing::Test {
protected:
    // Tests in one process run one after another, so they share this name. Each test creates the
    // folder afresh, and the destructor deletes it with everything inside.
    FontgenTest() : dir(fs::temp_directory_path() / ("fontgen-test-" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
    }
    ~FontgenTest() override { fs::remove_all(dir); }
    // A complete, valid command line at size 32 with padding 2. It writes f.xml and f.png inside
    // the scratch folder.
    std::vector<std::string> args(const std::string& ttf, const std::string& charset = "latin1,cyrillic") const {
        return {"--ttf",     ttf,
                "--size",    "32",
                "--charset", charset,
                "--padding", "2",
                "--xml",     (dir / "f.xml").string(),
                "--png",     (dir / "f.png").string()};
    }
    fs::path dir;
};

TEST_F(FontgenTest, MakesAFontThatLoadsCoversItsCharacterSetsAndSpacesEvenly) {
    ASSERT_EQ(runFontgen(args(kDejaVu), dir).status, 0);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir / "f.xml").c_str()));
    const pugi::xml_node font = doc.child("font");
    int w = 0, h = 0, channels = 0;
    // stbi_info reads only the PNG header and returns 1 on success. The size found there must
    // match scaleW and scaleH.
    ASSERT_EQ(stbi_info((dir / "f.png").c_str(), &w, &h, &channels), 1);
    EXPECT_EQ(font.child("common").attribute("scaleW").as_int(), w);
    EXPECT_EQ(font.child("common").attribute("scaleH").as_int(), h);
    // The description names the page by its bare file name, not by the full path given with --png.
    EXPECT_EQ(std::string(font.child("pages").child("page").attribute("file").value()), "f.png");

    KCRecordingDevice device;
    // The graphics device is installed globally so that the mesh can create its texture; the test
    // resets it to null at the end.
    setGraphicsDevice(&device);
    KC_FONT_MESH mesh;
    ASSERT_TRUE(mesh.load(font, device.createBlankTexture(w, h), 64));
    // Samples each requested set: two ASCII characters, one Latin-1 letter and three Cyrillic
    // letters.
    for (char16_t c : {u'A', u'?', u'\u00E9', u'\u0416', u'\u044F', u'\u0451'})
        EXPECT_NE(mesh.glyph(c), nullptr) << int(c);

    // The text mesh moves only the second glyph of a kerning pair, so a pair
    // would leave a gap after it ("To" then "o"); the font carries none and
    // "Too" is spaced by the advances alone.
    EXPECT_EQ(font.child("kernings").first_child(), pugi::xml_node());
    mesh.alignment = HS_UL;
    mesh.drawText(0, 0, u"Too");
    device.flush();
    const KS_RECORDED_BATCH& batch = device.batches().at(0);
    // With four vertices per glyph, "Too" puts 'T' at 0–3, the first 'o' at 4–7 and the second at
    // 8–11.
    const float firstO = batch.vertices[4].x, secondO = batch.vertices[8].x;
    // Exact float equality works because xadvance is a whole number of pixels.
    EXPECT_EQ(secondO - firstO, static_cast<float>(mesh.glyph(u'o')->xadvance));
    setGraphicsDevice(nullptr);
}

// Asks only for the outermost one-pixel ring of each rectangle to be transparent. The count of
// inked pixels keeps a blank page from passing.
TEST_F(FontgenTest, GlyphsKeepATransparentBorderSoFilteringShowsNoSeams) {
    ASSERT_EQ(runFontgen(args(kDejaVu, "latin1"), dir).status, 0);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir / "f.xml").c_str()));
    int w = 0, h = 0, channels = 0;
    // The final 4 forces RGBA whatever the file holds, so alpha is always at offset 3.
    stbi_uc* pixels = stbi_load((dir / "f.png").c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    int inked = 0;
    for (const pugi::xml_node c : doc.child("font").child("chars").children()) {
        const int x0 = c.attribute("x").as_int(), y0 = c.attribute("y").as_int();
        // The last column and row are inclusive; for x 10 and width 5, x1 is 14.
        const int x1 = x0 + c.attribute("width").as_int() - 1, y1 = y0 + c.attribute("height").as_int() - 1;
        // Bounds are checked before any pixel of the rectangle is read.
        ASSERT_LT(x1, w);
        ASSERT_LT(y1, h);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const int alpha = pixels[(y * w + x) * 4 + 3];
                const bool border = x == x0 || x == x1 || y == y0 || y == y1;
                if (border) {
                    ASSERT_EQ(alpha, 0) << "glyph " << c.attribute("id").value();
                }
                inked += alpha > 0;
            }
        }
    }
    stbi_image_free(pixels);
    EXPECT_GT(inked, 1000);
}

// Status 1 marks an unreadable font; status 2 marks a usage mistake such as an unknown set, a size
// of 0 or an option without a value.
TEST_F(FontgenTest, BadInputIsRefusedAndWritesNothing) {
    EXPECT_EQ(runFontgen(args((dir / "missing.ttf").string()), dir).status, 1);
    EXPECT_EQ(runFontgen(args(kDejaVu, "klingon"), dir).status, 2);
    EXPECT_EQ(runFontgen({"--ttf", kDejaVu, "--size", "0", "--xml", "a", "--png", "b"}, dir).status, 2);
    EXPECT_EQ(runFontgen({"--ttf"}, dir).status, 2);
    EXPECT_FALSE(fs::exists(dir / "f.xml"));
    EXPECT_FALSE(fs::exists(dir / "f.png"));
}

// Help exits with 0, prints usage on stdout and leaves stderr empty, even when it follows other
// options. Misuse prints "fontgen: " and the reason, followed by the usage, on stderr, and leaves
// stdout empty.
TEST_F(FontgenTest, HelpGoesToStdoutAndMisuseExplainsItselfOnStderr) {
    const std::string xml = (dir / "f.xml").string(), png = (dir / "f.png").string();
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* reason;  // on stderr after "fontgen: "; empty for help
    } cases[] = {
        {{"--help"}, 0, ""},
        {{"--ttf", kDejaVu, "--help"}, 0, ""},
        {{}, 2, "option --ttf is required"},
        {{"--ttf"}, 2, "option --ttf needs a value"},
        {{"--bogus", "1"}, 2, "unknown option --bogus"},
        {{"--ttf", kDejaVu, "--xml", xml}, 2, "option --png is required"},
        {{"--ttf", kDejaVu, "--size", "0", "--xml", xml, "--png", png}, 2, "--size wants a number from 4 to 256"},
        {{"--ttf", kDejaVu, "--charset", "klingon", "--xml", xml, "--png", png},
         2,
         "unknown character set in klingon (latin1, cyrillic, typography)"},
    };
    for (const auto& c : cases) {
        const FontgenRun run = runFontgen(c.arguments, dir);
        // Labels failure messages with the last argument, or "(nothing)" for the empty command
        // line.
        const std::string shown = c.arguments.empty() ? "(nothing)" : c.arguments.back();
        EXPECT_EQ(run.status, c.status) << shown << "\n" << run.err;
        if (c.status == 0) {
            EXPECT_TRUE(run.out.starts_with("usage: fontgen --ttf FILE")) << shown << ": " << run.out;
            EXPECT_EQ(run.err, "") << shown;
        } else {
            EXPECT_TRUE(run.err.starts_with(std::string("fontgen: ") + c.reason + "\n")) << shown << ": " << run.err;
            EXPECT_NE(run.err.find("usage: fontgen"), std::string::npos) << shown;
            EXPECT_EQ(run.out, "") << shown;
        }
    }
    // The cases that name f.xml and f.png are all refused, so neither file may exist.
    EXPECT_FALSE(fs::exists(xml));
    EXPECT_FALSE(fs::exists(png));
}

}  // namespace
}  // namespace KAD::test
