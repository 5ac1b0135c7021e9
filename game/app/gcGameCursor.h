#pragma once
// The game's own mouse pointer: a sprite from "data/share/main/other
// gCursor.xml" (the file's first element is the sprite's definition) drawn
// at the pointer. While the game draws it the system pointer is hidden, and
// the other way round. Main thread only: it holds a texture and changes the
// window's pointer.

#include "engine/graphics/G_SPRITE.h"

#include <memory>
#include <string>

namespace nonograms {

class gcGameCursor {
public:
    static constexpr const char* FILE = "data/share/main/other gCursor.xml";

    // False when the file is missing or does not parse.
    bool load();
    // Gives the image back; the system pointer shows again.
    void release();
    // The player's choice: true draws the game's pointer and hides the
    // system's; false the other way round.
    void choose(bool gameCursor);
    bool drawn() const { return drawn_ && sprite_ != nullptr; }
    void draw();

private:
    std::unique_ptr<KAD::G_SPRITE> sprite_;
    bool drawn_ = false;
};

}  // namespace nonograms
