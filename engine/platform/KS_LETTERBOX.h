#pragma once
// Where the 1024 x 768 logical screen sits on a desktop of another size in
// fullscreen: scaled to fit, centred, with bars on two sides.

namespace KAD {

struct KS_LETTERBOX {
    float scale = 1;
    float offsetX = 0, offsetY = 0;
    // The rectangle the cursor is held in, from (offsetX, offsetY) to
    // (desktop width - offsetX, desktop height - offsetY); empty (0 x 0)
    // when the picture fills the desktop and the cursor is free.
    int clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;

    bool clipsCursor() const { return clipWidth > 0 && clipHeight > 0; }
};

KS_LETTERBOX computeLetterbox(int width, int height, int desktopWidth, int desktopHeight);

// A desktop pixel to logical coordinates, truncated toward zero.
void letterboxToLogical(const KS_LETTERBOX& box, int pixelX, int pixelY, int& logicalX, int& logicalY);

}  // namespace KAD
