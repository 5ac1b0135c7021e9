#pragma once
// What the game needs of the scene a level is played in: load a level by
// its resource reference, prepare it, run it with the frame and the input,
// and the text messages "pause", "resume" and "close" (the words after
// "gameplay"). While no level is loaded it draws nothing and takes no input.

#include "engine/core/KIMessageReceiver.h"

#include <cstdint>
#include <string>

namespace nonograms {

class gcPlayScene : public KAD::KIMessageReceiver {
public:
    // Main thread, once the fonts and windows exist: what every level
    // shares. False, with problem() naming the resource, when it is missing.
    virtual bool loadShared() = 0;
    // False when the level or the data it needs cannot be read; problem()
    // then says why and nothing is loaded.
    virtual bool loadLevel(const std::string& reference) = 0;
    virtual const std::string& problem() const = 0;
    // After a good load, before the first frame of play.
    virtual void prepare() = 0;
    // The name the trace gives the loaded level ("level won: NAME ...").
    virtual void setTraceName(const std::string& reference) = 0;
    // Runs the tutorial steps of that level name from the first.
    virtual void startTutorial(const std::string& levelName) = 0;
    // Restarts the sequence that picks the cells hints open.
    virtual void reseedHints(std::uint32_t seed) = 0;

    virtual bool loaded() const = 0;
    virtual bool paused() const = 0;
    // Opened picture cells over all picture cells, 0 to 1.
    virtual float progress() const = 0;
    // Hints the player holds in the level; a scene without hints has none.
    virtual int hintsLeft() const { return 0; }
    // A selection is being dragged, by the keys or the pointer: Escape then
    // goes to the scene to drop it, and only the next one opens the menu.
    virtual bool dragging() const { return false; }

    virtual void update() = 0;
    virtual void draw() = 0;
    virtual void keyDown(int code) = 0;
    virtual void keyUp(int code) = 0;
    virtual void mouseMove() = 0;
};

}  // namespace nonograms
