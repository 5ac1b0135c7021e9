#pragma once
// The display mode worked out from the desktop's size: whether fullscreen is
// forced, on which sides the letterbox bars lie, how much the logical
// 1024 x 768 screen is scaled, and the sizes and places of the two border
// sprites that fill the bars.

#include "game/app/gcPlatform.h"

namespace nonograms {

inline constexpr int kLogicalWidth = 1024;
inline constexpr int kLogicalHeight = 768;

enum class geBars { LEFT_RIGHT, ABOVE_BELOW };

struct gcDisplayMode {
    bool fullscreen = false;
    geBars bars = geBars::LEFT_RIGHT;
    float scale = 1.0f;  // desktop pixels per logical pixel in fullscreen
    int desktopWidth = 0, desktopHeight = 0;
};

// A desktop narrower than 1024 or lower than 768 cannot show the window
// whole, so it forces fullscreen. Bars lie above and below when the desktop
// is relatively taller than 4:3, else left and right. An unknown desktop
// (0 x 0) keeps the wanted mode.
gcDisplayMode computeDisplayMode(bool wantFullscreen, int desktopWidth, int desktopHeight);

// Sizes and placements of the border sprites, in logical pixels. Each sprite
// is drawn twice: at `first` with hot spot `firstHotSpot` and at `second`
// with `secondHotSpot`.
struct gcBorderLayout {
    float tileWidth = 0.0f, tileHeight = 0.0f;
    float lineWidth = 0.0f, lineHeight = 0.0f;
    int firstHotSpot = 0, secondHotSpot = 0;
    float firstX = 0.0f, firstY = 0.0f, secondX = 0.0f, secondY = 0.0f;
};

// lineImageWidth/Height: the size of the "ear_line" picture, which keeps its
// thickness across the bar.
gcBorderLayout computeBorderLayout(const gcDisplayMode& mode, float lineImageWidth, float lineImageHeight);

// Whether the bars are drawn: in fullscreen, and always on the mobile platforms.
bool bordersShown(const gcDisplayMode& mode, gePlatform platform);

}  // namespace nonograms
