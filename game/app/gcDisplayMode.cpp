#include "game/app/gcDisplayMode.h"

#include "engine/graphics/KHotSpot.h"
#include "engine/platform/KS_LETTERBOX.h"

#include <algorithm>
#include <cstdint>

namespace nonograms {

gcDisplayMode computeDisplayMode(bool wantFullscreen, int desktopWidth, int desktopHeight) {
    gcDisplayMode mode;
    mode.desktopWidth = desktopWidth;
    mode.desktopHeight = desktopHeight;
    const bool known = desktopWidth > 0 && desktopHeight > 0;
    mode.fullscreen = wantFullscreen || (known && (desktopWidth < kLogicalWidth || desktopHeight < kLogicalHeight));
    // height / 768 > width / 1024, compared exactly in integers.
    const bool taller = std::int64_t{desktopHeight} * kLogicalWidth > std::int64_t{desktopWidth} * kLogicalHeight;
    mode.bars = taller ? geBars::ABOVE_BELOW : geBars::LEFT_RIGHT;
    if (mode.fullscreen && known) {
        mode.scale = KAD::computeLetterbox(kLogicalWidth, kLogicalHeight, desktopWidth, desktopHeight).scale;
    }
    return mode;
}

namespace {

void layOutLeftRight(const gcDisplayMode& mode, float lineImageWidth, gcBorderLayout& layout) {
    // The desktop's width in logical pixels, as the picture is scaled to the
    // full height; the tile is three bars wide so it never falls short.
    const auto logicalWidth = static_cast<int>(static_cast<float>(mode.desktopWidth) /
                                               static_cast<float>(mode.desktopHeight) * kLogicalHeight);
    const int bar = std::max(0, (logicalWidth - kLogicalWidth) / 2);
    layout.tileWidth = static_cast<float>(3 * bar);
    layout.tileHeight = kLogicalHeight;
    layout.lineWidth = lineImageWidth;
    layout.lineHeight = kLogicalHeight;
    layout.firstHotSpot = KAD::HS_UL;  // right bar
    layout.firstX = kLogicalWidth;
    layout.secondHotSpot = KAD::HS_UR;  // left bar
}

void layOutAboveBelow(const gcDisplayMode& mode, float lineImageHeight, gcBorderLayout& layout) {
    // Measured in desktop pixels, or in logical ones where those are more
    // (a desktop narrower than the logical screen), so the bar is covered.
    const auto logicalHeight = static_cast<int>(static_cast<float>(mode.desktopHeight) /
                                                static_cast<float>(mode.desktopWidth) * kLogicalWidth);
    const int height = std::max(mode.desktopHeight, logicalHeight);
    layout.tileWidth = kLogicalWidth;
    layout.tileHeight = static_cast<float>(std::max(0, (height - kLogicalHeight) / 2));
    layout.lineWidth = static_cast<float>(std::max(mode.desktopWidth, kLogicalWidth));
    layout.lineHeight = lineImageHeight;
    layout.firstHotSpot = KAD::HS_UL;  // lower bar
    layout.firstY = kLogicalHeight;
    layout.secondHotSpot = KAD::HS_DL;  // upper bar
}

}  // namespace

gcBorderLayout computeBorderLayout(const gcDisplayMode& mode, float lineImageWidth, float lineImageHeight) {
    gcBorderLayout layout;
    if (mode.desktopWidth <= 0 || mode.desktopHeight <= 0) return layout;
    if (mode.bars == geBars::LEFT_RIGHT) {
        layOutLeftRight(mode, lineImageWidth, layout);
    } else {
        layOutAboveBelow(mode, lineImageHeight, layout);
    }
    return layout;
}

bool bordersShown(const gcDisplayMode& mode, gePlatform platform) { return mode.fullscreen || isMobile(platform); }

}  // namespace nonograms
