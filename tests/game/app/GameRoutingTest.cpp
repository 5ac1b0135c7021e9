// The game object between its menus and a level: where "::" messages go,
// which input reaches the level, what a focus loss does, screens switching,
// levels that start and levels that cannot, and the option events. Windows
// live on the recording device; the game's data and settings are the built
// ones, with the per-user folder in a temporary folder.

#include "game/app/gcGame.h"

#include "engine/audio/KCSoundCatalogue.h"
#include "engine/frame/KS_ENGINE_HOOKS.h"
#include "engine/frame/KTrace.h"
#include "engine/graphics/KCFontRegistry.h"
#include "engine/resources/KCResourceCache.h"
#include "game/app/gcGameEvents.h"
#include "game/app/gcSettings.h"
#include "tests/engine/windows/WindowFixture.h"
#include "tests/game/progression/TempFolder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace KAD;
using namespace nonograms;

// A play scene that records what reaches it; "bad" levels do not load.
class RecordingScene : public gcPlayScene {
public:
    // Any reference containing "bad" fails to load, and problem() names it, which the game shows
    // as its message.
    bool loadLevel(const std::string& reference) override {
        loaded_ = reference.find("bad") == std::string::npos;
        problem_ = loaded_ ? "" : "missing " + reference;
        return loaded_;
    }
    const std::string& problem() const override { return problem_; }
    bool loadShared() override { return true; }
    // Clears a pause left over from an earlier level, so each start plays.
    void prepare() override { paused_ = false; }
    void setTraceName(const std::string&) override {}
    void startTutorial(const std::string& name) override { tutorials.push_back(name); }
    void reseedHints(std::uint32_t) override {}
    bool loaded() const override { return loaded_; }
    bool paused() const override { return paused_; }
    bool dragging() const override { return draggingNow; }
    float progress() const override { return progressValue; }
    void update() override {}
    void draw() override {}
    void keyDown(int code) override { keys.push_back("down " + std::to_string(code)); }
    void keyUp(int code) override { keys.push_back("up " + std::to_string(code)); }
    void mouseMove() override {}
    // Words are joined with spaces, so "gameplay::process::undo" is heard as "process undo";
    // "pause", "resume" and "close" change the state that paused() and loaded() report back to the
    // game.
    void receiveMessage(const std::vector<std::string>& words) override {
        std::string joined;
        for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
        messages.push_back(joined);
        if (!words.empty() && words[0] == "pause") paused_ = true;
        if (!words.empty() && words[0] == "resume") paused_ = false;
        if (!words.empty() && words[0] == "close") loaded_ = false;
    }

    std::vector<std::string> messages;
    std::vector<std::string> keys;
    std::vector<std::string> tutorials;
    // Set by a test to what progress() reports.
    float progressValue = 0.0f;
    // Set by a test to make dragging() true, as during a drag on the puzzle.
    bool draggingNow = false;

private:
    std::string problem_;
    bool loaded_ = false;
    bool paused_ = false;
};

// The windows the game steers, with "GP_Menu" modal so it takes the input.
constexpr const char* WINDOW_NAMES[] = {"Title", "Pack_Title", "Packs", "Level_Title", "Levels",
                                        "Back",  "Sidebar",    "Heart", "GP_Menu"};

class GameRoutingTest : public KAD::test::WindowTest {
protected:
    GameRoutingTest() {
        // The cache goes first, because the settings are loaded from it.
        cache_ = std::make_unique<KCResourceCache>(KAD_BIN_DIR "/Resources/", &device, nullptr);
        setResourceCache(cache_.get());
        gcSettingsEnvironment environment;
        environment.userDataRoot = user_.folder();
        environment.readLocale = false;
        // Only the per-user folder is temporary, and the locale is not read from the machine.
        EXPECT_TRUE(settings_.load(*cache_, environment).ok()) << "the game's data is built";
        for (const char* name : WINDOW_NAMES) {
            // Only "GP_Menu" is modal, so while it is open it takes the input that would otherwise
            // reach the level.
            const std::string modal = std::string(name) == "GP_Menu" ? "1" : "0";
            create("<window _name=\"" + std::string(name) +
                   "\" _type=\"TEST_WINDOW\" _typeOpen=\"SH_MOMENTAL\" "
                   "_typeClose=\"SH_MOMENTAL\" _modal=\"" +
                   modal + "\"><GUI/></window>");
        }
        // Without these groups the volume checks would find no "music" or "sounds" group.
        pugi::xml_document sounds;
        sounds.load_string("<sound><group name='music'/><group name='sounds'/></sound>");
        sounds_.load(sounds.first_child());
        auto scene = std::make_unique<RecordingScene>();
        scene_ = scene.get();
        game_ =
            std::make_unique<gcGame>(gcGameServices{settings_, manager, sounds_, events_, fonts_}, std::move(scene));
        // The windows are created before the game attaches to them, and it is set running before
        // any test drives it.
        game_->attachWindows();
        game_->setRunning();
        traceId_ = addTraceListener([this](std::string_view line) { trace_.emplace_back(line); });
        // The old hook is kept so the destructor can restore it. In the meantime, message texts
        // are recorded in shown_ instead of being displayed.
        savedMessage_ = engineHooks().showMessage;
        engineHooks().showMessage = [this](const std::string& text, const std::string&) { shown_.push_back(text); };
    }
    // The hook and trace listener are undone first so nothing records into members being torn
    // down. The game is destroyed before the settings unload and the cache is uninstalled, while
    // what it was built on still exists.
    ~GameRoutingTest() override {
        engineHooks().showMessage = savedMessage_;
        removeTraceListener(traceId_);
        game_.reset();
        settings_.unload();
        setResourceCache(nullptr);
    }

    bool shown(const char* name) const { return manager.findShownWindow(name) != nullptr; }
    bool traced(const std::string& line) const { return std::find(trace_.begin(), trace_.end(), line) != trace_.end(); }
    // An ASSERT in a helper ends only the helper, so a test that calls it continues after a failed
    // start.
    void startLevel() {
        ASSERT_TRUE(game_->startLevel("pack01:1"));
        settle();
    }
    // The manager takes one finished window off its list per update, so a
    // screen switch that hides several needs as many steps.
    void settle() { steps(static_cast<int>(std::size(WINDOW_NAMES)) + 1); }

    // Declared before settings_, so the temporary folder is removed only after the settings that
    // use it are unloaded.
    nonograms::test::TempFolder user_{"routing"};
    std::unique_ptr<KCResourceCache> cache_;
    gcSettings settings_;
    KCSoundCatalogue sounds_;
    KCListenerList events_;
    KCFontRegistry fonts_;
    RecordingScene* scene_ = nullptr;
    std::unique_ptr<gcGame> game_;
    std::vector<std::string> trace_;
    std::vector<std::string> shown_;
    int traceId_ = 0;
    std::function<void(const std::string&, const std::string&)> savedMessage_;
};

TEST_F(GameRoutingTest, MessagesGoByTheirFirstWord) {
    const struct {
        const char* message;
        std::vector<std::string> sceneHears;
        const char* windowShown;  // after the message, or null
    } cases[] = {
        {"gameplay::pause", {"pause"}, nullptr}, {"gameplay::process::undo", {"process undo"}, nullptr},
        {"windows::open::Packs", {}, "Packs"},   {"windows::open::NoSuchWindow", {}, nullptr},
        {"shop::open::Packs", {}, nullptr},      {"", {}, nullptr},
    };
    for (const auto& c : cases) {
        // Each case starts with no recorded messages and, after the close below, with "Packs"
        // hidden; an unknown first word such as "shop" and an empty message reach neither the
        // scene nor a window.
        scene_->messages.clear();
        game_->sendMessage(c.message);
        steps(3);
        EXPECT_EQ(scene_->messages, c.sceneHears) << c.message;
        if (c.windowShown != nullptr) {
            EXPECT_TRUE(shown(c.windowShown)) << c.message;
        }
        game_->sendMessage("windows::close::Packs");
        steps(3);
        EXPECT_FALSE(shown("Packs")) << c.message;
    }
    EXPECT_TRUE(traced("window shown: Packs"));
    EXPECT_TRUE(traced("window hidden: Packs"));
}

TEST_F(GameRoutingTest, ALevelStartsWithTheMenusAwayAndABadOneBringsTheTitleBackWithAMessage) {
    // The game starts from the level list, so the test can check that the level start hides all of
    // its windows.
    game_->showScreen(gcScreen::LEVELS);
    steps(2);
    startLevel();
    EXPECT_TRUE(game_->inLevel());
    for (const char* name : {"Level_Title", "Levels", "Back", "Sidebar", "Heart"}) EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(traced("scene: level"));
    EXPECT_TRUE(traced("level started: pack01:1"));

    trace_.clear();
    // The trace is cleared first so that the check below sees only what the failed start logged.
    EXPECT_FALSE(game_->startLevel("bad level"));
    steps(2);
    EXPECT_FALSE(game_->inLevel());
    EXPECT_TRUE(shown("Title")) << "never an empty screen";
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_NE(shown_[0].find("bad level"), std::string::npos) << shown_[0];
    EXPECT_FALSE(traced("level started: bad level"));
}

// A long session must not keep every pack's full-screen picture: what the
// level before gave back is freed when the next one starts, and what is
// still in use stays.
TEST_F(GameRoutingTest, StartingALevelFreesWhatNothingUsesAnyMore) {
    const std::string givenBack = "data/share/image/backgrounds bg_pack02.png";
    const std::string held = "data/share/image/backgrounds bg_pack01.png";
    // A texture acquired and released at once stays loaded until something frees unused ones; here
    // that is the level start.
    ASSERT_TRUE(cache_->release(cache_->acquireTexture(givenBack)));
    KS_TEXTURE* inUse = cache_->acquireTexture(held);
    ASSERT_TRUE(cache_->find(givenBack)->loaded) << "given back, not yet freed";
    startLevel();
    EXPECT_FALSE(cache_->find(givenBack)->loaded);
    EXPECT_TRUE(cache_->find(held)->loaded);
    cache_->release(inUse);
}

TEST_F(GameRoutingTest, SwitchingScreensLeavesNoWindowOfTheOldOne) {
    // Two steps are enough to show a screen, but settle() is needed after a switch that hides
    // several windows.
    game_->showScreen(gcScreen::LEVELS);
    steps(2);
    EXPECT_TRUE(shown("Level_Title") && shown("Levels") && shown("Sidebar"));
    game_->showScreen(gcScreen::PACKS);
    settle();
    EXPECT_FALSE(shown("Level_Title") || shown("Levels"));
    EXPECT_TRUE(shown("Pack_Title") && shown("Packs") && shown("Back"));
    EXPECT_TRUE(traced("scene: packs"));
    game_->returnToTitle();
    settle();
    for (const char* name : {"Pack_Title", "Packs", "Back", "Sidebar", "Heart"}) EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(shown("Title"));
}

TEST_F(GameRoutingTest, AKeyReleasedWhileTheLevelIsPausedNeverReachesThePuzzle) {
    startLevel();
    // Only the release made before the pause reaches the scene; "up 1" is VK_LBUTTON's code.
    game_->keyUp(VK_LBUTTON);
    game_->sendMessage("gameplay::pause");
    game_->keyUp(VK_RBUTTON);
    EXPECT_EQ(scene_->keys, std::vector<std::string>{"up 1"});
}

// Escape during a drag is the scene's, to drop it; the next one opens the menu.
TEST_F(GameRoutingTest, EscapeDuringADragGoesToTheSceneNotTheMenu) {
    startLevel();
    // While the scene reports a drag, Escape is handed to it, and no pause or menu follows.
    scene_->draggingNow = true;
    game_->keyDown(VK_ESCAPE);
    steps(2);
    EXPECT_EQ(scene_->keys, std::vector<std::string>{"down " + std::to_string(VK_ESCAPE)});
    EXPECT_FALSE(scene_->paused());
    EXPECT_FALSE(shown("GP_Menu"));

    scene_->draggingNow = false;
    // With the drag over, the same key pauses the scene and opens the modal menu, and the scene
    // records no second key.
    game_->keyDown(VK_ESCAPE);
    steps(2);
    EXPECT_TRUE(scene_->paused());
    EXPECT_TRUE(shown("GP_Menu"));
    EXPECT_EQ(scene_->keys.size(), 1u) << "the menu's Escape never reaches the puzzle";
}

TEST_F(GameRoutingTest, AFocusLossPausesTheLevelOnceSavesAndMutes) {
    startLevel();
    // Profiles are read first because, as the last test shows, nothing is saved before that.
    game_->progression().loadPlayers();
    game_->pause();
    steps(1);
    EXPECT_EQ(scene_->messages, std::vector<std::string>{"pause"});
    EXPECT_TRUE(shown("GP_Menu"));
    EXPECT_TRUE(traced("saved: " + settings_.userFolder() + "game.xml"));
    EXPECT_EQ(sounds_.findGroup("music")->volume, 0.0f);

    // Already paused (the menu was closed by hand, the level not resumed):
    // no second menu, but the save and the silence all the same.
    manager.closeWindow("GP_Menu");
    steps(1);
    trace_.clear();
    // The focus return brings the sound back but sends the scene nothing, so it stays paused and
    // the second pause adds no message and opens no menu.
    game_->resume();
    EXPECT_GT(sounds_.findGroup("music")->volume, 0.0f);
    game_->pause();
    steps(1);
    EXPECT_EQ(scene_->messages, std::vector<std::string>{"pause"});
    EXPECT_FALSE(shown("GP_Menu"));
    EXPECT_TRUE(traced("saved: " + settings_.userFolder() + "game.xml"));
    EXPECT_EQ(sounds_.findGroup("sounds")->volume, 0.0f);
}

TEST_F(GameRoutingTest, NothingIsSavedBeforeTheProfilesWereRead) {
    // No profiles were loaded, so a focus loss writes no file and makes no per-user folder.
    game_->pause();
    EXPECT_TRUE(
        std::none_of(trace_.begin(), trace_.end(), [](const std::string& l) { return l.starts_with("saved"); }));
    EXPECT_FALSE(user_.exists("Kadrin"));
}

TEST_F(GameRoutingTest, OptionEventsApplyAtTheNextUpdate) {
    game_->progression().prototype().soundVolume = 0.25f;
    game_->progression().prototype().musicVolume = 0.75f;
    events_.post(gcGameEvent::SOUND_VOLUME_CHANGED);
    events_.post(gcGameEvent::MUSIC_VOLUME_CHANGED);
    // Posting only queues the events; the volume is still the catalogue's starting 1.0 until
    // update() handles them.
    EXPECT_EQ(sounds_.findGroup("sounds")->volume, 1.0f) << "queued, not at once";
    game_->update();
    EXPECT_EQ(sounds_.findGroup("sounds")->volume, 0.25f);
    EXPECT_EQ(sounds_.findGroup("music")->volume, 0.75f);
}

}  // namespace
