// The widget gallery, run as the game, shows its widgets where its layout
// puts them, drawn with the built art rather than the default texture.

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using gcTest::loadPicture;
using gcTest::Picture;

struct Rgb {
    int r, g, b;
};

// Pixels are read row by row at four bytes each, and alpha is ignored. For example, (900, 600) in
// a 1024-wide picture starts at byte (600 * 1024 + 900) * 4 = 2461200. Callers keep x and y inside
// the picture.
Rgb pixel(const Picture& picture, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + x) * 4;
    return {picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]};
}

TEST(GuiGalleryShotTest, EveryWidgetKindIsDrawnWhereTheLayoutPutsIt) {
    const fs::path shot = fs::temp_directory_path() / ("gui-gallery-" + std::to_string(::getpid()) + ".png");
    ASSERT_EQ(gcTest::runGame({"-testscene", "gui", "-frames", "30", "-screenshot", shot.string()}).status, 0);
    const Picture picture = loadPicture(shot);
    // The shot is removed as soon as it is loaded, so a failing assertion below leaves no file
    // behind.
    fs::remove(shot);
    ASSERT_EQ(picture.width, 1024);
    ASSERT_EQ(picture.height, 768);

    // Each probe is judged by a colour class rather than an exact colour. The only exception is
    // the background, which must match exactly.
    enum Kind { BACKGROUND, LIGHT, GREY, BLUE };
    const struct {
        const char* what;
        int x, y;
        Kind kind;
    } probes[] = {
        {"background", 900, 600, BACKGROUND},
        {"button face", 52, 150, LIGHT},
        {"disabled button", 52, 210, GREY},
        {"checkbox", 250, 160, LIGHT},
        {"switch knob, checked on the left", 312, 160, BLUE},
        {"image", 440, 170, LIGHT},
        {"edit line", 880, 160, LIGHT},
        {"list row", 840, 330, LIGHT},
        {"panel", 80, 360, LIGHT},
        {"framed panel", 400, 380, LIGHT},
        {"slider track", 150, 600, BLUE},
        {"beside the slider", 150, 630, BACKGROUND},
        {"page item of the paged grid", 660, 500, LIGHT},
        {"current page dot", 736, 719, BLUE},
    };
    for (const auto& p : probes) {
        const Rgb c = pixel(picture, p.x, p.y);
        const std::string seen =
            std::string(p.what) + ": " + std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
        switch (p.kind) {
            case BACKGROUND:
                // The background must be exactly 0x44 in all three channels.
                EXPECT_TRUE(c.r == 0x44 && c.g == 0x44 && c.b == 0x44) << seen;
                break;
            case LIGHT:
                EXPECT_TRUE(c.r > 200 && c.g > 200 && c.b > 200) << seen;
                break;
            case GREY:
                // For GREY, red must lie between 90 and 180 and blue must be within 30 of red.
                // Green is not checked.
                EXPECT_TRUE(c.r > 90 && c.r < 180 && std::abs(c.r - c.b) < 30) << seen;
                break;
            case BLUE:
                // For BLUE, blue must exceed red by more than 40. Green is not checked.
                EXPECT_TRUE(c.b > c.r + 40) << seen;
                break;
        }
    }
}

}  // namespace
