#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KC_FONT_MESH.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/platform/KCRecordingDevice.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <pugixml.hpp>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace KAD::test {
namespace {

namespace fs = std::filesystem;

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Runs fontgen with the arguments, without a shell; its exit status.
int runFontgen(const std::vector<std::string>& arguments) {
    const std::string program = std::string(KAD_BIN_DIR) + "/fontgen";
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class FontgenTest : public ::testing::Test {
protected:
    FontgenTest() : dir(fs::temp_directory_path() / ("fontgen-test-" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
    }
    ~FontgenTest() override { fs::remove_all(dir); }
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

TEST_F(FontgenTest, MakesAFontThatLoadsCoversItsCharacterSetsAndKernsAV) {
    ASSERT_EQ(runFontgen(args(kDejaVu)), 0);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir / "f.xml").c_str()));
    const pugi::xml_node font = doc.child("font");
    int w = 0, h = 0, channels = 0;
    ASSERT_EQ(stbi_info((dir / "f.png").c_str(), &w, &h, &channels), 1);
    EXPECT_EQ(font.child("common").attribute("scaleW").as_int(), w);
    EXPECT_EQ(font.child("common").attribute("scaleH").as_int(), h);
    EXPECT_EQ(std::string(font.child("pages").child("page").attribute("file").value()), "f.png");

    KCRecordingDevice device;
    setGraphicsDevice(&device);
    KC_FONT_MESH mesh;
    ASSERT_TRUE(mesh.load(font, device.createBlankTexture(w, h), 64));
    for (char16_t c : {u'A', u'?', u'\u00E9', u'\u0416', u'\u044F', u'\u0451'})
        EXPECT_NE(mesh.glyph(c), nullptr) << int(c);

    mesh.alignment = HS_UL;
    mesh.drawText(0, 0, u"AV");
    device.flush();
    const KS_RECORDED_BATCH& batch = device.batches().at(0);
    const float vRight = batch.vertices[5].x;
    const float separate = mesh.textWidth(u"A") + static_cast<float>(mesh.glyph(u'V')->xoffset) +
                           static_cast<float>(mesh.glyph(u'V')->width);
    EXPECT_LT(vRight, separate) << "AV is narrower than A and V side by side";
    setGraphicsDevice(nullptr);
}

TEST_F(FontgenTest, GlyphsKeepATransparentBorderSoFilteringShowsNoSeams) {
    ASSERT_EQ(runFontgen(args(kDejaVu, "latin1")), 0);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir / "f.xml").c_str()));
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load((dir / "f.png").c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    int inked = 0;
    for (const pugi::xml_node c : doc.child("font").child("chars").children()) {
        const int x0 = c.attribute("x").as_int(), y0 = c.attribute("y").as_int();
        const int x1 = x0 + c.attribute("width").as_int() - 1, y1 = y0 + c.attribute("height").as_int() - 1;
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

TEST_F(FontgenTest, BadInputIsRefusedAndWritesNothing) {
    EXPECT_EQ(runFontgen(args((dir / "missing.ttf").string())), 1);
    EXPECT_EQ(runFontgen(args(kDejaVu, "klingon")), 2);
    EXPECT_EQ(runFontgen({"--ttf", kDejaVu, "--size", "0", "--xml", "a", "--png", "b"}), 2);
    EXPECT_EQ(runFontgen({"--ttf"}), 2);
    EXPECT_FALSE(fs::exists(dir / "f.xml"));
    EXPECT_FALSE(fs::exists(dir / "f.png"));
}

}  // namespace
}  // namespace KAD::test
