/*
 * Fits a logical screen into a desktop of another size and maps desktop pixels back to logical
 * ones. computeLetterbox derives the scale, the centring offsets and the cursor clip rectangle,
 * and letterboxToLogical reverses the scale and offset for a single point.
 */
#include "engine/platform/KS_LETTERBOX.h"

#include <algorithm>

namespace KAD {

KS_LETTERBOX computeLetterbox(int width, int height, int desktopWidth, int desktopHeight) {
    KS_LETTERBOX box;
    const bool fills = desktopWidth == width && desktopHeight == height;
    // Returning the defaults (scale 1, no offset, 0 x 0 clip) leaves the cursor free.
    if (fills || width <= 0 || height <= 0 || desktopWidth <= 0 || desktopHeight <= 0) return box;
    // For example, 1024 x 768 on 1920 x 1080 gives min(1.875, 1.40625) = 1.40625, a 1440 x 1080
    // picture, offsetX 240 and offsetY 0.
    box.scale = std::min(static_cast<float>(desktopWidth) / static_cast<float>(width),
                         static_cast<float>(desktopHeight) / static_cast<float>(height));
    box.offsetX = (static_cast<float>(desktopWidth) - static_cast<float>(width) * box.scale) / 2;
    box.offsetY = (static_cast<float>(desktopHeight) - static_cast<float>(height) * box.scale) / 2;
    box.clipX = static_cast<int>(box.offsetX);
    box.clipY = static_cast<int>(box.offsetY);
    // With the example above the clip is 240, 0, 1440 x 1080.
    box.clipWidth = desktopWidth - 2 * box.clipX;
    box.clipHeight = desktopHeight - 2 * box.clipY;
    return box;
}

void letterboxToLogical(const KS_LETTERBOX& box, int pixelX, int pixelY, int& logicalX, int& logicalY) {
    // Desktop pixel 1679 gives (1679 - 240) / 1.40625 = 1023.3, which becomes 1023. A pixel in the
    // left bar gives a negative result: pixel 0 becomes -170.
    logicalX = static_cast<int>((static_cast<float>(pixelX) - box.offsetX) / box.scale);
    logicalY = static_cast<int>((static_cast<float>(pixelY) - box.offsetY) / box.scale);
}

}  // namespace KAD
