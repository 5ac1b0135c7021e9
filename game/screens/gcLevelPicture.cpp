/*
 * Turns a level file's picture into a small texture for a levels-screen tile. load reads the level
 * through the resource cache, renders its picture with the static draw into an ARGB buffer, and
 * writes that buffer into a blank texture that the sprite then shows. draw(transform) hangs the
 * sprite under the tile and draws it. The destructor moves the sprite to the device's default
 * texture before releasing its own.
 */
#include "game/screens/gcLevelPicture.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KIGraphicsDevice.h"
#include "engine/resources/KCResourceCache.h"
#include "game/puzzle/gcLevelFile.h"

#include <algorithm>

namespace nonograms {

gcPicturePixels gcLevelPicture::draw(const gcPicture& picture, int box) {
    gcPicturePixels pixels;
    const auto rows = static_cast<int>(picture.size());
    const auto columns = rows > 0 ? static_cast<int>(picture.front().size()) : 0;
    if (rows == 0 || columns == 0) return pixels;
    // The smaller of the two fits wins, so each cell stays square: a 5-column by 10-row picture in
    // a 100-pixel box gets min(20, 10) = 10 pixels per cell and a 50 by 100 image. A box smaller
    // than the grid still gets 1.
    const int cell = std::max(1, std::min(box / columns, box / rows));
    pixels.width = columns * cell;
    pixels.height = rows * cell;
    // Every pixel starts transparent, and only '#' cells get ink.
    pixels.argb.assign(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height), EMPTY);
    for (int y = 0; y < pixels.height; ++y) {
        const std::string& row = picture[static_cast<std::size_t>(y / cell)];
        for (int x = 0; x < pixels.width; ++x) {
            const auto column = static_cast<std::size_t>(x / cell);
            // Width comes from the first row, so a shorter row leaves its missing cells empty
            // instead of reading past the string.
            if (column < row.size() && row[column] == '#') {
                pixels.argb[static_cast<std::size_t>(y * pixels.width + x)] = INK;
            }
        }
    }
    return pixels;
}

// The texture is the device's, not the resource cache's: the sprite must
// not hand it to the cache when it goes.
gcLevelPicture::~gcLevelPicture() {
    KAD::KIGraphicsDevice* device = KAD::graphicsDevice();
    if (texture_ == nullptr || device == nullptr) return;
    // The sprite is pointed away first so it never holds the texture that is released next.
    sprite_.setTexture(device->defaultTexture());
    device->releaseTexture(texture_);
}

bool gcLevelPicture::load(const std::string& levelPath, int box) {
    KAD::KIGraphicsDevice* device = KAD::graphicsDevice();
    KAD::KCResourceCache* cache = KAD::resourceCache();
    // A second load does nothing and reports the texture already made; without a device or cache
    // it reports false.
    if (texture_ != nullptr || device == nullptr || cache == nullptr) return texture_ != nullptr;
    pugi::xml_document* document = cache->acquireXml(levelPath);
    if (document == nullptr) return false;
    gcLevelFile level;
    // An empty result from read means the level was read.
    const bool read = gcLevelFile::read(document->document_element(), level).empty();
    const gcPicturePixels pixels = read ? draw(level.picture(), box) : gcPicturePixels{};
    // The document goes back to the cache whether or not the level read.
    cache->release(document);
    // An unreadable level and a picture without cells both stop here with no texture.
    if (pixels.argb.empty()) return false;
    texture_ = device->createBlankTexture(pixels.width, pixels.height);
    device->writeTexture(texture_, pixels.argb.data());
    sprite_.setTexture(texture_);
    return true;
}

void gcLevelPicture::draw(KAD::KS_TRANSFORM3_AUTO& at) {
    if (texture_ == nullptr) return;
    // The tile's transform becomes the parent on every draw, so the sprite follows wherever the
    // tile is now.
    sprite_.transform->parent = &at;
    sprite_.draw();
}

}  // namespace nonograms
