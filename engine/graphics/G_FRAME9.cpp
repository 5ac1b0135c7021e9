/*
 * Nine sprites laid out as a stretchable frame around a shared transform. load only names the
 * textures; layout acquires them, measures the border from the corners, stretches the edges and
 * middle to the total size, pins each piece around the centre and sets the address bits for the
 * stretched pieces. Each piece's transform hangs from the frame's transform. Construction and
 * copying both call adoptPieces to keep that link, so a copy moves with its own transform.
 */
#include "engine/graphics/G_FRAME9.h"

#include "engine/graphics/KHotSpot.h"
#include "engine/resources/KXmlValue.h"

namespace KAD {

G_FRAME9::G_FRAME9() { adoptPieces(); }

G_FRAME9::G_FRAME9(const G_FRAME9& other)
    : transform(other.transform),
      pieces_(other.pieces_),
      totalWidth_(other.totalWidth_),
      totalHeight_(other.totalHeight_),
      borderWidth_(other.borderWidth_),
      borderHeight_(other.borderHeight_) {
    // The copied pieces still point at the other frame's transform; this repoints them at this
    // one.
    adoptPieces();
}

G_FRAME9& G_FRAME9::operator=(const G_FRAME9& other) {
    if (this == &other) return *this;
    transform = other.transform;
    pieces_ = other.pieces_;
    totalWidth_ = other.totalWidth_;
    totalHeight_ = other.totalHeight_;
    borderWidth_ = other.borderWidth_;
    borderHeight_ = other.borderHeight_;
    adoptPieces();
    return *this;
}

void G_FRAME9::adoptPieces() {
    // Each piece's transform is made a child of the frame's.
    for (G_SPRITE& p : pieces_) p.transform->parent = &transform;
}

bool G_FRAME9::load(const pugi::xml_node& element) {
    if (!element) return false;
    // In the order of the Piece enum, so index i names piece i.
    static constexpr const char* kKeys[PIECES] = {"ul", "up", "ur", "rt", "dr", "dn", "dl", "lt", "mid"};
    // A piece that already holds a texture swaps it at once; otherwise the new name waits for
    // layout.
    for (int i = 0; i < PIECES; ++i) pieces_[i].setTextureName(attrText(element, kKeys[i]));
    return true;
}

void G_FRAME9::setTotalSize(float width, float height) {
    totalWidth_ = width;
    totalHeight_ = height;
}

float G_FRAME9::pieceWidth(Piece p, Piece fallback) const {
    // Falls back to the other piece of the same column or row. Example: a missing upper-left and a
    // 16-wide lower-left give 16.
    return pieces_[p].holdsTexture()          ? pieces_[p].width()
           : pieces_[fallback].holdsTexture() ? pieces_[fallback].width()
                                              : 0.0f;
}

float G_FRAME9::pieceHeight(Piece p, Piece fallback) const {
    return pieces_[p].holdsTexture()          ? pieces_[p].height()
           : pieces_[fallback].holdsTexture() ? pieces_[fallback].height()
                                              : 0.0f;
}

// Half the middle's size, measured on the first piece that holds a texture.
float G_FRAME9::halfMiddle(bool horizontal) const {
    const Piece order[3] = {MID, horizontal ? UP : LEFT, horizontal ? DOWN : RIGHT};
    for (Piece p : order) {
        if (pieces_[p].holdsTexture()) return (horizontal ? pieces_[p].width() : pieces_[p].height()) / 2.0f;
    }
    return 0.0f;
}

void G_FRAME9::layout() {
    // Textures come first, so unsized pieces take their texture's size before it is measured.
    for (G_SPRITE& p : pieces_) p.acquireTexture();
    // The left column plus the right column. Example: upper-left 16, upper-right missing,
    // lower-right 12 give 28.
    borderWidth_ = pieceWidth(UL, DL) + pieceWidth(UR, DR);
    // The top row over the bottom row; summing the two upper corners would
    // size frames with unequal top and bottom edges wrongly.
    borderHeight_ = pieceHeight(UL, UR) + pieceHeight(DL, DR);
    // The -1 and 0 sentinels leave a middle of size 0.
    const float width = totalWidth_ == -1.0f ? borderWidth_ : totalWidth_;
    const float height = totalHeight_ == 0.0f ? borderHeight_ : totalHeight_;
    const float mw = width - borderWidth_, mh = height - borderHeight_;
    pieces_[MID].setSize(mw, mh);
    // Edges stretch only along their length and keep their thickness.
    pieces_[UP].setSize(mw, pieces_[UP].height());
    pieces_[DOWN].setSize(mw, pieces_[DOWN].height());
    pieces_[LEFT].setSize(pieces_[LEFT].width(), mh);
    pieces_[RIGHT].setSize(pieces_[RIGHT].width(), mh);

    // MID is measured first, and its width and height were just set, so the offsets follow the
    // middle's new size.
    const float hw = halfMiddle(true), hh = halfMiddle(false);
    pieces_[MID].setHotSpot(HS_MID, 0, 0);
    // Each corner and edge is pinned by the hot spot facing the middle, pushed by half the
    // middle's size in that direction.
    pieces_[UL].setHotSpot(HS_DR, hw, hh);
    pieces_[UP].setHotSpot(HS_MD, 0, hh);
    pieces_[UR].setHotSpot(HS_DL, -hw, hh);
    pieces_[RIGHT].setHotSpot(HS_ML, -hw, 0);
    pieces_[DR].setHotSpot(HS_UL, -hw, -hh);
    pieces_[DOWN].setHotSpot(HS_MU, 0, -hh);
    pieces_[DL].setHotSpot(HS_UR, hw, -hh);
    pieces_[LEFT].setHotSpot(HS_MR, hw, 0);

    // Replaces only the address bits and keeps the rest of the state; the corners keep their own
    // address bits.
    auto address = [](G_SPRITE& s, std::uint32_t mode) { s.state = (s.state & ~RS::ADDRESS_MASK) | mode; };
    address(pieces_[MID], RS::ADDRESS_WRAP_BOTH);
    address(pieces_[UP], RS::ADDRESS_WRAP_U);
    address(pieces_[DOWN], RS::ADDRESS_WRAP_U);
    address(pieces_[LEFT], RS::ADDRESS_WRAP_V);
    address(pieces_[RIGHT], RS::ADDRESS_WRAP_V);
}

void G_FRAME9::releaseTextures() {
    for (G_SPRITE& p : pieces_) p.releaseTexture();
}

void G_FRAME9::draw() const {
    for (const G_SPRITE& p : pieces_) {
        // Pieces without a texture are skipped, so a frame with missing pieces draws the rest.
        if (p.holdsTexture()) p.draw();
    }
}

}  // namespace KAD
