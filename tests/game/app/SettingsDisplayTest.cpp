#include "engine/frame/KS_ENGINE.h"
#include "engine/graphics/KHotSpot.h"
#include "game/app/gcDisplayMode.h"
#include "game/app/gcSettings.h"

#include <gtest/gtest.h>

using namespace nonograms;

namespace {

// The "ear_line" picture the layouts below are given.
constexpr float LINE_W = 4.0f, LINE_H = 6.0f;

TEST(SettingsDisplay, ModeAndBordersFollowTheDesktop) {
    struct Case {
        int width, height;
        bool wanted;
        bool fullscreen;
        geBars bars;
        float scale;
        float tileW, tileH, lineW, lineH;
    };
    const Case cases[] = {
        // Too low for the window: forced; 16:9 is wider than 4:3.
        {1280, 720, false, true, geBars::LEFT_RIGHT, 0.9375f, 510, 768, LINE_W, 768},
        {1920, 1080, true, true, geBars::LEFT_RIGHT, 1.40625f, 510, 768, LINE_W, 768},
        {1920, 1080, false, false, geBars::LEFT_RIGHT, 1.0f, 510, 768, LINE_W, 768},
        // 4:3 desktops: nothing to fill beside the picture.
        {1024, 768, false, false, geBars::LEFT_RIGHT, 1.0f, 0, 768, LINE_W, 768},
        {800, 600, false, true, geBars::LEFT_RIGHT, 0.78125f, 0, 768, LINE_W, 768},
        {1600, 1200, true, true, geBars::LEFT_RIGHT, 1.5625f, 0, 768, LINE_W, 768},
        // Taller than 4:3: bars above and below.
        {1280, 1024, true, true, geBars::ABOVE_BELOW, 1.25f, 1024, 128, 1280, LINE_H},
        // Narrower than the logical screen: the bar measured in logical
        // pixels (796 high), so it is covered rather than given a negative size.
        {900, 700, false, true, geBars::ABOVE_BELOW, 900.0f / 1024.0f, 1024, 14, 1024, LINE_H},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.wanted ? " fullscreen" : ""));
        const gcDisplayMode mode = computeDisplayMode(c.wanted, c.width, c.height);
        EXPECT_EQ(mode.fullscreen, c.fullscreen);
        EXPECT_EQ(mode.bars, c.bars);
        EXPECT_FLOAT_EQ(mode.scale, c.scale);
        EXPECT_EQ(bordersShown(mode, gePlatform::DESKTOP), c.fullscreen);
        const gcBorderLayout layout = computeBorderLayout(mode, LINE_W, LINE_H);
        EXPECT_FLOAT_EQ(layout.tileWidth, c.tileW);
        EXPECT_FLOAT_EQ(layout.tileHeight, c.tileH);
        EXPECT_FLOAT_EQ(layout.lineWidth, c.lineW);
        EXPECT_FLOAT_EQ(layout.lineHeight, c.lineH);
    }
}

TEST(SettingsDisplay, BarsAreAnchoredAtThePicturesEdges) {
    const gcBorderLayout sides = computeBorderLayout(computeDisplayMode(true, 1920, 1080), LINE_W, LINE_H);
    EXPECT_EQ(sides.firstHotSpot, KAD::HS_UL);  // right bar from the right edge
    EXPECT_FLOAT_EQ(sides.firstX, 1024.0f);
    EXPECT_FLOAT_EQ(sides.firstY, 0.0f);
    EXPECT_EQ(sides.secondHotSpot, KAD::HS_UR);  // left bar ending at the left edge
    EXPECT_FLOAT_EQ(sides.secondX, 0.0f);

    const gcBorderLayout rows = computeBorderLayout(computeDisplayMode(true, 1280, 1024), LINE_W, LINE_H);
    EXPECT_EQ(rows.firstHotSpot, KAD::HS_UL);  // lower bar from the bottom edge
    EXPECT_FLOAT_EQ(rows.firstX, 0.0f);
    EXPECT_FLOAT_EQ(rows.firstY, 768.0f);
    EXPECT_EQ(rows.secondHotSpot, KAD::HS_DL);  // upper bar ending at the top edge
    EXPECT_FLOAT_EQ(rows.secondY, 0.0f);
}

TEST(SettingsDisplay, AnUnknownDesktopKeepsTheWantedModeAndDrawsNoBars) {
    for (bool wanted : {false, true}) {
        const gcDisplayMode mode = computeDisplayMode(wanted, 0, 0);
        EXPECT_EQ(mode.fullscreen, wanted);
        EXPECT_FLOAT_EQ(mode.scale, 1.0f);
        const gcBorderLayout layout = computeBorderLayout(mode, LINE_W, LINE_H);
        EXPECT_FLOAT_EQ(layout.tileWidth, 0.0f);
        EXPECT_FLOAT_EQ(layout.lineHeight, 0.0f);
    }
}

TEST(SettingsDisplay, PlatformComesFromTheFirstLetter) {
    struct Case {
        const char* name;
        gePlatform platform;
        bool bordersInAWindow;
    };
    const Case cases[] = {
        {"Linux", gePlatform::DESKTOP, false},  {"Windows", gePlatform::DESKTOP, false},
        {"", gePlatform::DESKTOP, false},       {"OSX", gePlatform::OSX, false},
        {"osx", gePlatform::OSX, false},        {"iOS", gePlatform::IOS, true},
        {"Android", gePlatform::ANDROID, true}, {"android", gePlatform::ANDROID, true},
    };
    const gcDisplayMode windowed = computeDisplayMode(false, 1920, 1080);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platformOf(c.name), c.platform);
        EXPECT_EQ(bordersShown(windowed, c.platform), c.bordersInAWindow);
    }
}

// applyDisplayMode reads the desktop from the engine state and forces
// fullscreen into the settings themselves, so a later save keeps it.
TEST(SettingsDisplay, ApplyingTheModeForcesFullscreenOnASmallDesktop) {
    KAD::KS_ENGINE& engine = KAD::engineState();
    const KAD::KS_ENGINE saved = engine;
    for (const auto& [width, height, fullscreen] : {std::tuple{1280, 720, true}, std::tuple{1920, 1080, false}}) {
        engine.desktopWidth = width;
        engine.desktopHeight = height;
        gcSettings settings;
        settings.game().setBool("fullscreen", false);
        settings.applyDisplayMode();
        EXPECT_EQ(settings.game().value("fullscreen").asBool != 0, fullscreen);
        EXPECT_EQ(engine.fullscreen, fullscreen);
        EXPECT_EQ(engine.width, 1024);
        EXPECT_EQ(engine.height, 768);
        EXPECT_TRUE(engine.desktopResolution);
    }
    engine = saved;
}

}  // namespace
