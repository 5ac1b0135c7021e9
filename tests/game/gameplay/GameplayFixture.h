#pragma once
// The play scene on the recording device with the gameplay files the build
// made, and packs of small levels written for each test in a folder of its
// own (its "data" leads to the built data). The game access is a stub that
// keeps a real progression with one profile, a window manager holding the
// end-of-level dialogs and the finish window, and counts the returns to
// the menus.

#include "engine/graphics/KCFontRegistry.h"
#include "engine/resources/KCResourceCache.h"
#include "game/gameplay/gcGameplay.h"
#include "tests/engine/gui/GuiFixture.h"
#include "tests/game/StubGameAccess.h"
#include "tests/game/progression/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace nonograms::playtest {

class PlayGame : public nonograms::test::StubGameAccess {
public:
    PlayGame(const std::string& saveFolder, const KAD::KCFontRegistry& fonts);

    void sendMessage(const std::string& text) override { messages.push_back(text); }
    bool startLevel(const std::string&) override { return true; }
    void returnToMenus() override;
    bool levelPlaying() override { return scene != nullptr && scene->loaded(); }
    int levelHints() override { return scene != nullptr ? scene->hintsLeft() : 0; }

    std::vector<std::string> messages;
    int menuReturns = 0;
    gcGameplay* scene = nullptr;
};

// Pictures are rows of text: '#' a picture cell, '.' an empty one.
using Picture = std::vector<std::string>;

class GameplayTest : public KAD::test::GuiTest {
protected:
    GameplayTest();
    ~GameplayTest() override;

    // Writes pack01 with these levels (lvl01, lvl02, ...), and a one-level
    // tutorial01; then loads the packs, the profile and the shared data.
    void writePacks(const std::vector<Picture>& levels, unsigned bonuses = 0);
    // Makes level N of pack01 current and loads and prepares it.
    void play(int number = 1);
    // Frames of the scene, each `seconds` long.
    void run(int frames, float seconds = 0.125f);
    // Opens the cells from one to the other with a tool, as a drag does, and
    // lets the openings finish.
    void move(int col, int row, int toCol, int toRow, GEElement::Type tool);
    // Each picture cell of the level opened alone with the fill tool.
    void openPicture(int count = -1);
    // Input through the scene's own handlers, a frame apart, as the game
    // passes it on: the pointer to a cell's centre, a key or button down, up.
    void pointAt(int col, int row);
    void press(int code);
    void release(int code);
    gcPlayer& player() { return *game->progression().current(); }
    KCLevel& level(int number) { return *game->progression().packs().findPack("pack01")->levels[number - 1]; }
    KAD::KCWindow* dialog(const char* name) { return game->windows.findShownWindow(name); }

    nonograms::test::TempFolder root{"gameplay-root"};
    nonograms::test::TempFolder user{"gameplay-user"};
    std::unique_ptr<KAD::KCResourceCache> cache;
    KAD::KCFontRegistry fonts;
    std::unique_ptr<PlayGame> game;
    std::unique_ptr<gcGameplay> scene;
};

}  // namespace nonograms::playtest
