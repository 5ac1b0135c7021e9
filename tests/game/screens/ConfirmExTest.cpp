// The confirm window's extra line: its font comes from the game's font table
// by the name in the window's settings, and the text is drawn as it stands,
// centred on the window plus the offset.

#include "engine/graphics/KCFontRegistry.h"
#include "engine/graphics/KC_FONT.h"
#include "engine/resources/KCResourceCache.h"
#include "game/screens/gcWindow_ConfirmEx.h"
#include "tests/engine/gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace nonograms {
namespace {

using namespace KAD;

// The fixture gives each test a fresh temporary folder holding a font table with one font named
// "extra". It mounts that folder as the resource cache and hands the loaded registry to the
// confirm window class.
class ConfirmExTest : public KAD::test::GuiTest {
protected:
    ConfirmExTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "confirmex-XXXXXX").string();
        // mkdtemp fills in the six X's in place and creates the folder, so every test gets its own
        // font files.
        folder_ = ::mkdtemp(pattern.data());
        std::ofstream(folder_ + "/fonts.xml") << R"(<fonts><font name="extra" texture="page" xml="font.xml"/></fonts>)";
        // "%" and "s", each 8 pixels wide and advancing 10.
        std::ofstream(folder_ + "/font.xml")
            << R"(<font><common lineHeight="16" base="12" scaleW="64" scaleH="64"/><chars>)"
               R"(<char id="37" x="0" y="0" width="8" height="12" xoffset="0" yoffset="0" xadvance="10"/>)"
               R"(<char id="115" x="0" y="0" width="8" height="12" xoffset="0" yoffset="0" xadvance="10"/>)"
               R"(</chars></font>)";
        // The "page" texture is 64 by 64, matching scaleW and scaleH in font.xml, so the glyphs
        // have a page to be drawn from.
        textures.define("page", 64, 64);
        cache_ = std::make_unique<KCResourceCache>(folder_ + "/", &device, nullptr);
        cache_->mount("");
        setResourceCache(cache_.get());
        // The table loads only after the cache points at the folder, since "fonts.xml" is looked
        // up through it.
        EXPECT_TRUE(fonts_.load("fonts.xml"));
        // The font registry is shared by every confirm window, so it is set here and cleared again
        // in the destructor.
        gcWindow_ConfirmEx::setFonts(&fonts_);
    }
    ~ConfirmExTest() override {
        // The steps undo the constructor in reverse order. The windows' shared pointer to fonts_
        // is dropped first, then the textures and fonts go while the cache still exists, and the
        // folder is removed last.
        gcWindow_ConfirmEx::setFonts(nullptr);
        fonts_.releaseTextures();
        fonts_.clear();
        setResourceCache(nullptr);
        cache_.reset();
        std::filesystem::remove_all(folder_);
    }

    // A window resting at the screen centre once shown.
    void readWindow(const char* fontName) {
        pugi::xml_document document;
        const std::string xml =
            std::string(
                R"(<window _typeOpen="SH_MOMENTAL"><GUI><WLABEL ID="2" FONT="f" FONT_TEXTURE="f" FONT_COLOR="255 10 20 30"/></GUI><settings><param key="font_extra_text" value=")") +
            fontName + R"("/></settings></window>)";
        ASSERT_TRUE(document.load_string(xml.c_str()));
        window.read(document.first_child());
        window.loadResources();
        window.show();
        // Three updates of 0.125 seconds each finish the momentary opening, so the assertion below
        // can rely on the window standing still.
        gFrameDelta = 0.125f;
        for (int step = 0; step < 3; ++step) window.update();
        ASSERT_FALSE(window.inTransition());
    }
    // The vertices drawn from the font's page.
    std::vector<KS_VERTEX> drawnText() {
        // The device record is cleared, the window is rendered, and the queued batches are
        // flushed. Only batches drawn from the "extra" font's page are kept, so the label and the
        // window's own quads are left out.
        device.clearRecord();
        window.render();
        device.flush();
        std::vector<KS_VERTEX> vertices;
        for (const KS_RECORDED_BATCH& batch : device.batches()) {
            if (batch.texture == fonts_.find("extra")->page())
                vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
        }
        return vertices;
    }

    KCFontRegistry fonts_;
    gcWindow_ConfirmEx window;

private:
    std::string folder_;
    std::unique_ptr<KCResourceCache> cache_;
};

TEST_F(ConfirmExTest, DrawsTheExtraTextLiterallyInTheMessageColourCentredOnTheWindowPlusTheOffset) {
    readWindow("extra");
    ASSERT_EQ(window.extraFont(), fonts_.find("extra"));
    // Right after reading, the window has a font but no text, so nothing comes from that page.
    EXPECT_TRUE(drawnText().empty()) << "no extra text yet";

    window.setExtraText(u"%s");
    window.setExtraOffset({0.0f, 40.0f});
    const std::vector<KS_VERTEX> vertices = drawnText();
    // Each glyph is four vertices. Both '%' (37) and 's' (115) are in the font, so eight vertices
    // means "%s" was drawn as text and not used as a format.
    ASSERT_EQ(vertices.size(), 8u) << "two glyphs: the placeholder is text";
    float x = 0.0f, y = 0.0f;
    // Summing a eighth of each vertex gives the centre of both glyphs. If the text is centred on
    // its 20-pixel advance, the glyphs span 502 to 520 and average 511, which is inside the
    // 2-pixel margin around 512.
    for (const KS_VERTEX& v : vertices) {
        x += v.x / 8.0f;
        y += v.y / 8.0f;
        EXPECT_EQ(v.diffuse, 0xFF0A141Eu);
    }
    EXPECT_NEAR(x, 512.0f, 2.0f);
    // The y margin is wider because the 12-pixel glyphs sit inside a 16-pixel line.
    EXPECT_NEAR(y, 384.0f + 40.0f, 8.0f);
}

TEST_F(ConfirmExTest, AnUnknownFontDrawsNoExtraText) {
    readWindow("missing");
    // A name missing from the font table gives a null font, and the text set afterwards still
    // draws nothing.
    EXPECT_EQ(window.extraFont(), nullptr);
    window.setExtraText(u"%s");
    EXPECT_TRUE(drawnText().empty());
}

}  // namespace
}  // namespace nonograms
