#pragma once
// What the game's windows and its play scene ask of the game object: the
// progression, the windows, the sounds and the settings, text messages, and
// the switches between screens and levels. The running game installs itself
// with setGameAccess; tests install a stub. Main thread only.

#include "engine/core/KIWindowCommands.h"

#include <cstdint>
#include <string>

namespace KAD {
class KCFontRegistry;
class KCListenerList;
class KCPropertyMap;
class KCSoundCatalogue;
class KCWindowManager;
}  // namespace KAD

namespace nonograms {

class gcProgression;

// The menu screens; each is a group of windows named in the scene data.
enum class gcScreen { TITLE, PACKS, LEVELS, TUTORIAL, TROPHIES };

class gcGameAccess : public KAD::KIWindowCommands {
public:
    virtual gcProgression& progression() = 0;
    virtual KAD::KCWindowManager& windowManager() = 0;
    virtual KAD::KCSoundCatalogue& sounds() = 0;
    virtual const KAD::KCFontRegistry& fonts() = 0;
    // The edition's settings ("heart", "pack_logic_stars", ...) and the
    // gameplay section of the game settings (file keys to resources).
    virtual const KAD::KCPropertyMap& edition() = 0;
    virtual const KAD::KCPropertyMap& gameplayFiles() = 0;
    // The application's event queue: game events without arguments are
    // posted here and run at the next update (the option events 0 to 3).
    virtual KAD::KCListenerList& events() = 0;
    // The game settings the player changes ("fullscreen"), saved with the game.
    virtual KAD::KCPropertyMap& gameSettings() = 0;

    // A text message ("gameplay::pause", "windows::open::Shop").
    virtual void sendMessage(const std::string& text) = 0;

    // A menu screen, opened with its show transitions unless `instant`.
    virtual void showScreen(gcScreen screen, bool instant) = 0;
    virtual void returnToTitle() = 0;
    // A level by its name, resource reference or "PACK:N"; false, with the
    // menus back and the player told, when it cannot be played.
    virtual bool startLevel(const std::string& reference) = 0;
    // From a level back to the selection it was started from.
    virtual void returnToMenus() = 0;
    // After the last level of a regular pack, and after the last tutorial level.
    virtual void showPackCompleted() = 0;
    virtual void showAfterTutorial() = 0;
    // Runs the tutorial steps registered for that level name, from the first;
    // nothing for a level without a tutorial.
    virtual void startTutorial(const std::string& levelName) = 0;
    // Takes a heart for a restarted or abandoned level (the rules decide
    // whether hearts are on and whether this level costs one).
    virtual void takeHeart() = 0;
    // Restarts the sequence that picks the cells hints open (the level's
    // start window does, each time it opens); a game without a play scene
    // has no hints to pick.
    virtual void reseedHints(std::uint32_t /*seed*/) {}
    // A level is loaded and being played (paused or not).
    virtual bool levelPlaying() = 0;
    // Hints the player holds in that level; 0 without one.
    virtual int levelHints() = 0;
};

// The installed game, or null.
gcGameAccess* gameAccess();
void setGameAccess(gcGameAccess* game);

}  // namespace nonograms
