#pragma once
// A frame of nine sprites: four corners, four stretched edges and a stretched
// middle, centred on the frame's position.

#include "engine/graphics/G_SPRITE.h"

#include <array>

namespace KAD {

class G_FRAME9 {
public:
    enum Piece { UL, UP, UR, RIGHT, DR, DOWN, DL, LEFT, MID, PIECES };

    G_FRAME9();
    // A copy's pieces hang from the copy's own transform, so it draws at its
    // own place, not at the original's.
    G_FRAME9(const G_FRAME9& other);
    G_FRAME9& operator=(const G_FRAME9& other);

    // Attributes "ul", "up", "ur", "lt", "mid", "rt", "dl", "dn", "dr" name
    // the textures; a missing or empty one leaves that piece without texture.
    bool load(const pugi::xml_node& element);
    // -1 width or 0 height: just the border in that direction.
    void setTotalSize(float width, float height);
    // Acquires the textures and places the pieces around the middle.
    void layout();
    void releaseTextures();
    void draw() const;

    KS_TRANSFORM3_AUTO transform;
    G_SPRITE& piece(Piece p) { return pieces_[p]; }
    const G_SPRITE& piece(Piece p) const { return pieces_[p]; }
    float borderWidth() const { return borderWidth_; }
    float borderHeight() const { return borderHeight_; }

private:
    void adoptPieces();
    float pieceWidth(Piece p, Piece fallback) const;
    float pieceHeight(Piece p, Piece fallback) const;
    float halfMiddle(bool horizontal) const;

    std::array<G_SPRITE, PIECES> pieces_;
    float totalWidth_ = -1.0f, totalHeight_ = 0.0f;
    float borderWidth_ = 0.0f, borderHeight_ = 0.0f;
};

}  // namespace KAD
