#pragma once
// A won level's picture, small, for its tile on the levels screen: every
// picture cell a square of ink, drawn from the level file into a texture of
// its own at whole pixels per cell, so nothing blurs.

#include "engine/graphics/G_SPRITE.h"
#include "game/puzzle/gcNonogram.h"

#include <cstdint>
#include <string>
#include <vector>

namespace KAD {
struct KS_TEXTURE;
struct KS_TRANSFORM3_AUTO;
}  // namespace KAD

namespace nonograms {

struct gcPicturePixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;  // row-major, 0xAARRGGBB
};

class gcLevelPicture {
public:
    static constexpr std::uint32_t INK = 0xFF2E4A7Du;
    static constexpr std::uint32_t EMPTY = 0x00FFFFFFu;

    // The picture's cells at the largest whole number of pixels per cell
    // that fits `box` pixels each way (at least 1); empty without cells.
    static gcPicturePixels draw(const gcPicture& picture, int box);

    gcLevelPicture() = default;
    gcLevelPicture(const gcLevelPicture&) = delete;
    gcLevelPicture& operator=(const gcLevelPicture&) = delete;
    ~gcLevelPicture();

    // Reads the level file and makes the texture; false when the level does
    // not read or there is no graphics device.
    bool load(const std::string& levelPath, int box);
    // The picture centred on the transform (the tile's picture element).
    void draw(KAD::KS_TRANSFORM3_AUTO& at);
    bool loaded() const { return texture_ != nullptr; }

private:
    KAD::KS_TEXTURE* texture_ = nullptr;
    KAD::G_SPRITE sprite_;
};

}  // namespace nonograms
