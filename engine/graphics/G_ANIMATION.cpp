/*
 * A sprite that shows one cell of its texture grid at a time. load and setGrid fix the grid and
 * the frame count, and setFrame maps a frame number to that cell's texels. Each update adds fps
 * times the frame delta to a phase; when the phase passes 1 it shows the current frame and steps
 * the index. When the index runs past either end, onUpperEnd or onLowerEnd apply the loop,
 * ping-pong and reverese flags. start resets the playback state.
 */
#include "engine/graphics/G_ANIMATION.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/resources/KXmlValue.h"

#include <algorithm>

namespace KAD {

// Clears the address bits that G_SPRITE's state carries.
G_ANIMATION::G_ANIMATION() { state &= ~RS::ADDRESS_MASK; }

G_ANIMATION::G_ANIMATION(const pugi::xml_node& element) : G_ANIMATION() { load(element); }

bool G_ANIMATION::load(const pugi::xml_node& element) {
    if (!G_SPRITE::load(element)) return false;
    const pugi::xml_node anim = element.child("ANIMATION");
    if (!anim) return false;
    if (anim.attribute("loop")) loop = attrBool(anim, "loop");
    if (anim.attribute("flip")) flip = attrBool(anim, "flip");
    if (anim.attribute("ping_pong")) pingPong = attrBool(anim, "ping_pong");
    if (anim.attribute("reverese")) reverese = attrBool(anim, "reverese");
    // Seeded with the current grid, so a missing or unparsable "grid" leaves it as it is.
    int cols = columns_, rws = rows_;
    if (textToIntPair(attrText(anim, "grid"), cols, rws)) setGrid(cols, rws);
    if (anim.attribute("frames")) setFrameCount(attrInt(anim, "frames"));
    if (anim.attribute("fps")) fps = static_cast<float>(attrInt(anim, "fps"));
    // Reapplies the texels, since the grid or the flip may have changed.
    setFrame(current);
    return true;
}

void G_ANIMATION::acquireTexture() {
    G_SPRITE::acquireTexture();
    // The base may have sized the sprite to the whole texture; this shrinks it to one cell.
    setGrid(columns_, rows_);
}

void G_ANIMATION::setGrid(int columns, int rows) {
    // A zero grid in a data file would divide by zero; one cell is the safe reading.
    columns_ = std::max(columns, 1);
    rows_ = std::max(rows, 1);
    cellWidth_ = 1.0f / static_cast<float>(columns_);
    cellHeight_ = 1.0f / static_cast<float>(rows_);
    // A 1x1 grid keeps the sprite's own size.
    if ((columns_ != 1 || rows_ != 1) && texture != nullptr) {
        setSize(static_cast<float>(texture->width) / static_cast<float>(columns_),
                static_cast<float>(texture->height) / static_cast<float>(rows_));
    }
}

void G_ANIMATION::setFrameCount(int count) { frameCount_ = std::clamp(count, 1, kMaxFrames); }

void G_ANIMATION::setFrame(int n) {
    n %= frameCount_;
    phase = 0.0f;
    current = n;
    // Example: 4 columns, 2 rows, n = 6 gives column 2, row 1, so the texels run from (0.5, 0.5)
    // to (0.75, 1.0).
    const int column = n % columns_, row = n / columns_;
    const float left = static_cast<float>(column) * cellWidth_;
    const float top = static_cast<float>(row) * cellHeight_;
    const float right = left + cellWidth_, bottom = top + cellHeight_;
    // Flipping swaps left and right so the cell is mirrored horizontally.
    if (flip) {
        setQuadTexels(right, top, left, bottom);
    } else {
        setQuadTexels(left, top, right, bottom);
    }
}

bool G_ANIMATION::update() {
    const float dt = gFrameDelta;
    if (!playing || dt == 0.0f) return false;
    // The step that takes the delay to zero or below goes on with its full delta.
    if (startDelay > 0.0f) {
        startDelay -= dt;
        if (startDelay > 0.0f) return false;
    }
    // Example: fps 10 and delta 0.05 add 0.5 a step, so the phase is 0.5, then 1.0 (not past 1),
    // then 1.5, and the frame advances on every third step. setFrame then resets the phase to 0,
    // so the excess is dropped.
    phase += fps * dt;
    if (!(phase > 1.0f)) return false;
    // Shows the current frame, then moves the index to the one the next advance will show.
    setFrame(current);
    current += direction;
    const int last = frameCount_ - 1;
    // True when the index is further from 0 than the last frame is; with one frame, any non-zero
    // index counts as the upper end.
    if (current * current > last * last) {
        onUpperEnd();
    } else if (current < 0) {
        onLowerEnd();
    }
    return true;
}

void G_ANIMATION::onUpperEnd() {
    if (pingPong && (loop || reverese)) {
        direction = -direction;
        // Example: 4 frames, index 4 after frame 3 was shown; direction becomes -1 and the index
        // 2.
        current += 2 * direction;
    } else if (loop && reverese) {
        current = 0;
    } else if (!loop && (pingPong || reverese)) {
        playing = false;
    }
}

void G_ANIMATION::onLowerEnd() {
    if (loop && pingPong) {
        direction = -direction;
        current = 1;
    } else if (loop && !reverese) {
        current = frameCount_ - 1;
    } else if (!loop && pingPong && reverese) {
        if (direction == -1) playing = false;
    } else if (!loop && pingPong) {
        direction = -direction;
        current += 2 * direction;
    } else if (!loop && !reverese) {
        playing = false;
    }
}

void G_ANIMATION::start() {
    playing = true;
    direction = 1;
    startDelay = 0.0f;
    current = reverese ? 0 : frameCount_ - 1;
    setFrame(current);
}

}  // namespace KAD
