#pragma once
// The gameplay windows against a stub game: a resource root with a regular
// pack of three levels and a tutorial pack, a progression with one profile,
// and a game access that records what the windows ask of the game.

#include "engine/resources/KCResourceCache.h"
#include "game/screens/gcWindowFactory.h"
#include "tests/engine/windows/WindowFixture.h"
#include "tests/game/StubGameAccess.h"
#include "tests/game/progression/TempFolder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nonograms::test {

class StubGame : public StubGameAccess {
public:
    StubGame(KAD::KCWindowManager& windows, const std::string& saveFolder)
        : StubGameAccess({saveFolder, true, true, true}, &windows) {}

    void openWindow(const std::string& name) override {
        opened.push_back(name);
        StubGameAccess::openWindow(name);
    }
    void sendMessage(const std::string& text) override { messages.push_back(text); }
    bool startLevel(const std::string& reference) override {
        levels.push_back(reference);
        return true;
    }
    void returnToMenus() override { ++menus; }
    void showPackCompleted() override { ++packCompleted; }
    void showAfterTutorial() override { ++afterTutorial; }
    void startTutorial(const std::string& levelName) override { tutorials.push_back(levelName); }
    void takeHeart() override { ++heartsTaken; }
    void reseedHints(std::uint32_t seed) override { seeds.push_back(seed); }
    bool levelPlaying() override { return true; }

    std::vector<std::string> messages, opened, levels, tutorials;
    std::vector<std::uint32_t> seeds;
    int menus = 0, packCompleted = 0, afterTutorial = 0, heartsTaken = 0;
};

class GameWindowsTest : public KAD::test::WindowTest {
protected:
    GameWindowsTest() {
        KAD::setResourceCache(&cache_);
        gcInstallWindowFactory(manager);
        textures.define("star", 64, 64);
    }
    ~GameWindowsTest() override {
        setGameAccess(nullptr);
        manager.clear();
        KAD::setResourceCache(nullptr);
    }

    // Writes a pack of `levels` levels below the root.
    void addPack(const std::string& folder, int levels) {
        root_.write(folder + "/main/pack.xml", "<item size='200 100'><property/></item>");
        std::string pages = "<pages cols='3' rows='2'>";
        for (int i = 1; i <= levels; ++i) {
            pages += "<item size='64 64'/>";
            root_.write(folder + "/lvl0" + std::to_string(i) + ".xml", "<level/>");
        }
        root_.write(folder + "/main/pages.xml", pages + "</pages>");
    }
    // The packs, and a current profile with `hearts` hearts and `money`.
    void loadGame(int hearts = 5, int money = 0) {
        std::string error;
        ASSERT_TRUE(progression_.packs().loadPacks(cache_, "pack.xml", "", nullptr, error)) << error;
        progression_.prototype().items = {{"life", 5}, {"error", 3}};
        progression_.prototype().health.count = hearts;
        progression_.loadPlayers();
        ASSERT_NE(progression_.current(), nullptr);
        progression_.current()->statistic.find(gcStatistic::MONEY)->setInt(money);
        // Fixed, so no refill brings hearts back during a test.
        progression_.current()->health.count = hearts;
        progression_.current()->health.refillPeriod = 3600;
    }
    void play(const std::string& levelName) { ASSERT_NE(progression_.packs().selectLevel(levelName), nullptr); }
    // A window of the file text, made through the registry as the game makes it.
    KAD::KCWindow* makeWindow(const std::string& xml) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(xml.c_str()));
        return manager.createWindow(document.first_child(), "inline");
    }
    template <class T>
    T* make(const std::string& xml) {
        auto* window = dynamic_cast<T*>(makeWindow(xml));
        EXPECT_NE(window, nullptr);
        return window;
    }

    nonograms::test::TempFolder root_{"gamewindows"};
    KAD::KCResourceCache cache_{root_.folder(), nullptr, nullptr};
    nonograms::test::TempFolder saves_{"gamewindows-saves"};
    StubGame game{manager, saves_.folder()};
    gcProgression& progression_ = game.progression();
};

}  // namespace nonograms::test
