// The pictures the build draws from the SVG sources: each is a PNG of the
// size the code that shows it was written for. A strip is its pictures side
// by side, so a wrong frame size or count shows in the width.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

struct PngSize {
    bool png = false;
    std::uint32_t width = 0, height = 0;
};

std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// The signature and the first chunk, which a PNG requires to be IHDR with
// the width and height.
PngSize readPngHeader(const std::string& path) {
    static const std::string SIGNATURE = "\x89PNG\r\n\x1a\n";
    std::array<unsigned char, 24> header{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return {};
    if (std::string(header.begin(), header.begin() + 8) != SIGNATURE) return {};
    if (std::string(header.begin() + 12, header.begin() + 16) != "IHDR") return {};
    return {true, bigEndian(&header[16]), bigEndian(&header[20])};
}

struct Picture {
    const char* file;  // below Resources/data/
    std::uint32_t frameWidth, frameHeight, frames;
};

constexpr Picture PICTURES[] = {
    // The GUI's widgets.
    {"share/gui/button.png", 160, 48, 5},
    {"share/gui/arrow_left.png", 40, 40, 5},
    {"share/gui/arrow_right.png", 40, 40, 5},
    {"share/gui/checkbox.png", 32, 32, 5},
    {"share/gui/switch_panel.png", 64, 32, 1},
    {"share/gui/switch_knob.png", 28, 28, 1},
    {"share/gui/panel.png", 320, 200, 1},
    {"share/gui/frame_1_1.png", 24, 24, 1},
    {"share/gui/frame_1_2.png", 8, 24, 1},
    {"share/gui/frame_1_3.png", 24, 24, 1},
    {"share/gui/frame_2_1.png", 24, 8, 1},
    {"share/gui/frame_2_2.png", 8, 8, 1},
    {"share/gui/frame_2_3.png", 24, 8, 1},
    {"share/gui/frame_3_1.png", 24, 24, 1},
    {"share/gui/frame_3_2.png", 8, 24, 1},
    {"share/gui/frame_3_3.png", 24, 24, 1},
    {"share/gui/slider13.png", 32, 32, 13},
    {"share/gui/slider_track.png", 200, 12, 2},
    {"share/gui/slider_runner.png", 24, 24, 1},
    {"share/gui/progress.png", 240, 20, 2},
    {"share/gui/linebox.png", 300, 40, 1},
    {"share/gui/list_panel.png", 240, 150, 1},
    {"share/gui/list_row.png", 240, 30, 1},
    {"share/gui/list_select.png", 240, 30, 1},
    {"share/gui/page_dots.png", 16, 16, 2},
    {"share/gui/page_item.png", 120, 120, 1},
    {"share/gui/page_item_locked.png", 120, 120, 1},
    // The play scene's cells, marks, effects and the window icon.
    {"share/gameplay/square.png", 64, 64, 6},
    {"share/gameplay/cross.png", 64, 64, 6},
    {"share/gameplay/selection_yes.png", 64, 64, 1},
    {"share/gameplay/selection_no.png", 64, 64, 1},
    {"share/gameplay/block.png", 288, 288, 1},
    {"share/gameplay/clue_cross.png", 32, 32, 5},
    {"share/gameplay/end_level.png", 64, 64, 8},
    {"share/gameplay/icon.png", 64, 64, 1},
    {"share/gameplay/icon_16.png", 16, 16, 1},
    {"share/gameplay/icon_32.png", 32, 32, 1},
    {"share/gameplay/icon_48.png", 48, 48, 1},
    {"share/gameplay/icon_128.png", 128, 128, 1},
    {"share/gameplay/icon_256.png", 256, 256, 1},
    // The play backgrounds of each pack and the menus' desk, full screen.
    {"share/image/backgrounds/bg_tutorial01.png", 1024, 768, 1},
    {"share/image/backgrounds/bg_pack01.png", 1024, 768, 1},
    {"share/image/backgrounds/bg_pack02.png", 1024, 768, 1},
    {"share/image/backgrounds/bg_pack03.png", 1024, 768, 1},
    {"share/image/backgrounds/bg_pack04.png", 1024, 768, 1},
    {"share/image/backgrounds/bg_pack05.png", 1024, 768, 1},
    {"share/image/backgrounds/bg_pack06.png", 1024, 768, 1},
    {"share/image/backgrounds/bg_menu.png", 1024, 768, 1},
    // The pack selection: a cover per pack the size of its item, the lock
    // laid over a closed one, the price's tag.
    {"share/image/packs/cover_tutorial01.png", 240, 160, 1},
    {"share/image/packs/cover_pack01.png", 240, 160, 1},
    {"share/image/packs/cover_pack02.png", 240, 160, 1},
    {"share/image/packs/cover_pack03.png", 240, 160, 1},
    {"share/image/packs/cover_pack04.png", 240, 160, 1},
    {"share/image/packs/cover_pack05.png", 240, 160, 1},
    {"share/image/packs/cover_pack06.png", 240, 160, 1},
    {"share/image/packs/pack_lock.png", 240, 160, 1},
    {"share/image/packs/price_tag.png", 96, 36, 1},
    // Level tiles the size of the level page's items, stars for the tiles and
    // the finish window, hearts and coins for their bars, the shop's goods.
    {"share/image/icons/level_locked.png", 96, 96, 1},
    {"share/image/icons/level_open.png", 96, 96, 1},
    {"share/image/icons/level_solved.png", 96, 96, 1},
    {"share/image/icons/level_next.png", 96, 96, 1},
    // The tiles' stars: empty and full side by side, one picture each.
    {"share/image/icons/star_strip_24.png", 24, 24, 2},
    {"share/image/icons/star_full_24.png", 24, 24, 1},
    {"share/image/icons/star_empty_24.png", 24, 24, 1},
    {"share/image/icons/star_full_64.png", 64, 64, 1},
    {"share/image/icons/star_empty_64.png", 64, 64, 1},
    {"share/image/icons/heart_full_32.png", 32, 32, 1},
    {"share/image/icons/heart_empty_32.png", 32, 32, 1},
    {"share/image/icons/heart_full_48.png", 48, 48, 1},
    {"share/image/icons/heart_empty_48.png", 48, 48, 1},
    {"share/image/icons/coin_32.png", 32, 32, 1},
    {"share/image/icons/coin_48.png", 48, 48, 1},
    {"share/image/icons/shop_life.png", 96, 96, 1},
    {"share/image/icons/shop_refill.png", 96, 96, 1},
    {"share/image/icons/shop_hints.png", 96, 96, 1},
    {"share/image/icons/shop_errors.png", 96, 96, 1},
    {"share/image/icons/trophy_locked.png", 96, 96, 1},
    // The engine's test scene.
    {"testscene/ball.png", 64, 64, 1},
    {"testscene/strip.png", 64, 64, 4},
    {"testscene/spark.png", 16, 16, 1},
};

TEST(BuiltArt, EveryPictureIsAPngOfTheSizeItsUsersExpect) {
    for (const Picture& picture : PICTURES) {
        SCOPED_TRACE(picture.file);
        const PngSize size = readPngHeader(std::string(KAD_BIN_DIR) + "/Resources/data/" + picture.file);
        ASSERT_TRUE(size.png) << "missing, or not a PNG";
        EXPECT_EQ(size.width, picture.frameWidth * picture.frames);
        EXPECT_EQ(size.height, picture.frameHeight);
    }
}

// Every trophy motif comes in the three metals, all at the size of the
// trophy list's icons.
TEST(BuiltArt, EveryTrophyMotifComesInEachMetal) {
    for (const char* motif : {"cup", "star", "crown", "wreath", "shield", "bolt", "heart", "grid"}) {
        for (const char* metal : {"gold", "silver", "bronze"}) {
            const std::string file = std::string("share/image/icons/trophy_") + motif + "_" + metal + ".png";
            SCOPED_TRACE(file);
            const PngSize size = readPngHeader(std::string(KAD_BIN_DIR) + "/Resources/data/" + file);
            ASSERT_TRUE(size.png) << "missing, or not a PNG";
            EXPECT_EQ(size.width, 96u);
            EXPECT_EQ(size.height, 96u);
        }
    }
}

}  // namespace
