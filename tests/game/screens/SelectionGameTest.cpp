// The game object between the level selection and a level, over the built
// packs: a level chosen by its name, the tutorial offered before the very
// first level, and a chosen level that cannot start.

#include "game/app/gcGame.h"

#include "engine/audio/KCSoundCatalogue.h"
#include "engine/frame/KS_ENGINE_HOOKS.h"
#include "engine/frame/KTrace.h"
#include "engine/graphics/KCFontRegistry.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/windows/KCWindow_Confirm.h"
#include "game/app/gcSettings.h"
#include "tests/engine/windows/WindowFixture.h"
#include "tests/game/progression/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace KAD;
using namespace nonograms;

// Loads every level but the second of a pack; records the messages.
class LevelScene : public gcPlayScene {
public:
    bool loadShared() override { return true; }
    void setTraceName(const std::string&) override {}
    void startTutorial(const std::string&) override {}
    void reseedHints(std::uint32_t) override {}
    bool loadLevel(const std::string& reference) override {
        // Any reference containing lvl02 is refused, with "refused " and the reference as its
        // problem text; every call is recorded in paths whether it loads or not.
        loaded_ = reference.find("lvl02") == std::string::npos;
        problem_ = loaded_ ? "" : "refused " + reference;
        paths.push_back(reference);
        return loaded_;
    }
    const std::string& problem() const override { return problem_; }
    void prepare() override {}
    bool loaded() const override { return loaded_; }
    bool paused() const override { return false; }
    float progress() const override { return 0.0f; }
    void update() override {}
    void draw() override {}
    void keyDown(int) override {}
    void keyUp(int) override {}
    void mouseMove() override {}
    // Only the first word of each message is kept, so the tutorial test sees just "pause"; an
    // empty message is ignored.
    void receiveMessage(const std::vector<std::string>& words) override {
        if (!words.empty()) messages.push_back(words[0]);
    }

    std::vector<std::string> paths, messages;

private:
    std::string problem_;
    bool loaded_ = false;
};

// The texts of one language's selection strings by id.
std::map<std::string, std::string> selectionStrings(const std::string& language) {
    // Lines that are empty, start with '#' or have no tab are skipped. The id is the text before
    // the first tab and the string is everything after it, and a repeated id keeps its last text.
    // A missing file gives an empty map, so the later at() lookups throw.
    std::map<std::string, std::string> texts;
    std::ifstream in(std::string(KAD_SOURCE_DIR) + "/content/strings/" + language + "/selection.tsv");
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        if (!line.empty() && line[0] != '#' && tab != std::string::npos)
            texts[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return texts;
}

// Each of these is created as a plain test window that shows and hides at once, so every screen
// the game opens has a window to find.
constexpr const char* SCREEN_WINDOWS[] = {"Title",          "Pack_Title", "Packs", "Level_Title", "Levels",
                                          "Tutorial_Title", "Tutorial",   "Back",  "Sidebar",     "GP_Start"};

class SelectionGameTest : public KAD::test::WindowTest {
protected:
    SelectionGameTest() {
        // The cache is built over the game's built resources before anything reads data, and it
        // stays installed until the destructor clears it.
        cache_ = std::make_unique<KCResourceCache>(KAD_BIN_DIR "/Resources/", &device, nullptr);
        setResourceCache(cache_.get());
        gcSettingsEnvironment environment;
        environment.userDataRoot = user_.folder();
        environment.readLocale = false;
        // The locale is not read and user data lives in a scratch folder, so the tests do not
        // depend on the machine they run on.
        EXPECT_TRUE(settings_.load(*cache_, environment).ok()) << "the game's data is built";
        KCWindowRegistry::add("G_WINDOW_CONFIRM", &constructWindow<KCWindow_Confirm>);
        for (const char* name : SCREEN_WINDOWS) {
            create("<window _name=\"" + std::string(name) +
                   "\" _type=\"TEST_WINDOW\" _typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\"><GUI/></window>");
        }
        auto scene = std::make_unique<LevelScene>();
        // The raw pointer is taken before the scene is moved into the game, which owns it from
        // then on; the tests read the scene's records through this pointer.
        scene_ = scene.get();
        game_ =
            std::make_unique<gcGame>(gcGameServices{settings_, manager, sounds_, events_, fonts_}, std::move(scene));
        std::string error;
        EXPECT_TRUE(game_->progression().packs().loadPacks(*cache_, "pack.xml", "", nullptr, error)) << error;
        // Windows are attached only after all the screen windows exist and the packs are loaded.
        game_->attachWindows();
        game_->setRunning();
        traceId_ = addTraceListener([this](std::string_view line) { trace_.emplace_back(line); });
        savedMessage_ = engineHooks().showMessage;
        // The message hook is swapped so that messages meant for the player land in told_; the
        // previous hook is kept so the destructor can put it back.
        engineHooks().showMessage = [this](const std::string& text, const std::string&) { told_.push_back(text); };
    }
    ~SelectionGameTest() override {
        // Teardown runs in reverse: the hook and listener go first, then the packs are unloaded
        // while the cache still exists, then the game is dropped before the settings it was given
        // are unloaded, and finally the cache is detached.
        engineHooks().showMessage = savedMessage_;
        removeTraceListener(traceId_);
        game_->progression().packs().unloadPacks(*cache_);
        game_.reset();
        settings_.unload();
        setResourceCache(nullptr);
    }

    // Only the tests about the tutorial question create it. It is a real confirm window, so
    // onCommand with YES_ID or NO_ID answers it just as a player would.
    KCWindow_Confirm* addQuestion() {
        pugi::xml_document document;
        document.load_string(R"(<window _type="G_WINDOW_CONFIRM" _name="GP_Tutorial_Question"
            _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL"><GUI/></window>)");
        return static_cast<KCWindow_Confirm*>(manager.createWindow(document.first_child(), "inline"));
    }
    bool shown(const char* name) const { return manager.findShownWindow(name) != nullptr; }
    bool traced(const std::string& line) const { return std::find(trace_.begin(), trace_.end(), line) != trace_.end(); }
    KCLevel& level(const std::string& name) {
        // The pack is the text before the first dot, so "pack02.lvl03" looks up pack "pack02" and
        // then the level by its full name; both must exist.
        return *game_->progression().packs().findPack(name.substr(0, name.find('.')))->findLevel(name);
    }
    // Twelve frames: one for each screen window plus two, which is enough for every momental show
    // or hide to finish.
    void settle() { steps(static_cast<int>(std::size(SCREEN_WINDOWS)) + 2); }

    nonograms::test::TempFolder user_{"selection-game"};
    std::unique_ptr<KCResourceCache> cache_;
    gcSettings settings_;
    KCSoundCatalogue sounds_;
    KCListenerList events_;
    KCFontRegistry fonts_;
    LevelScene* scene_ = nullptr;
    std::unique_ptr<gcGame> game_;
    int traceId_ = 0;
    std::vector<std::string> trace_;
    std::vector<std::string> told_;
    std::function<void(const std::string&, const std::string&)> savedMessage_;
};

TEST_F(SelectionGameTest, ALevelChosenByNameBecomesCurrentAndLoadsItsFile) {
    ASSERT_TRUE(game_->startLevel("pack02.lvl03"));
    settle();
    // The scene is handed the level's file, with the dot turned into a space and ".xml" added:
    // "pack02.lvl03" becomes "pack02 lvl03.xml".
    EXPECT_EQ(scene_->paths, std::vector<std::string>{"pack02 lvl03.xml"});
    EXPECT_EQ(game_->progression().packs().currentPack()->currentLevel, &level("pack02.lvl03"));
    EXPECT_TRUE(shown("GP_Start"));
}

// Never an empty screen: the level selection and the menu bar come back and
// the player is told which level and why.
TEST_F(SelectionGameTest, AChosenLevelThatCannotStartBringsTheLevelSelectionBack) {
    // The level selection is already on screen, so a failed start has a screen to return to rather
    // than the title.
    game_->showScreen(gcScreen::LEVELS);
    settle();
    EXPECT_FALSE(game_->startLevel("pack01.lvl02"));
    settle();
    for (const char* name : {"Levels", "Level_Title", "Back", "Sidebar"}) EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("Title"));
    EXPECT_FALSE(game_->inLevel());
    ASSERT_EQ(told_.size(), 1u);
    EXPECT_NE(told_[0].find("pack01.lvl02"), std::string::npos) << told_[0];
    // The message carries the scene's own problem text, so the reason given to the player is the
    // one that loadLevel produced.
    EXPECT_NE(told_[0].find("refused pack01 lvl02.xml"), std::string::npos) << told_[0];
}

TEST_F(SelectionGameTest, TheFirstLevelAsksAboutTheTutorialWhileItIsUntouched) {
    KCWindow_Confirm* question = addQuestion();
    ASSERT_TRUE(game_->startLevel("pack01.lvl01"));
    settle();
    EXPECT_TRUE(shown("GP_Tutorial_Question"));
    EXPECT_FALSE(shown("GP_Start")) << "the level waits for the answer";
    // While the question is open, the scene is sent a pause and GP_Start stays hidden.
    EXPECT_EQ(scene_->messages, std::vector<std::string>{"pause"});
    question->onCommand(KCWindow_Confirm::YES_ID);
    settle();
    EXPECT_TRUE(shown("Tutorial"));
    // Answering yes leaves the level and shows the tutorial screen, and the scene trace records
    // it.
    EXPECT_TRUE(traced("scene: tutorial"));
    EXPECT_FALSE(game_->inLevel());
}

TEST_F(SelectionGameTest, PlayingOnStartsTheLevelAndOtherStartsNeverAsk) {
    KCWindow_Confirm* question = addQuestion();
    ASSERT_TRUE(game_->startLevel("pack01.lvl01"));
    settle();
    question->onCommand(KCWindow_Confirm::NO_ID);
    settle();
    EXPECT_TRUE(shown("GP_Start"));
    EXPECT_TRUE(game_->inLevel());

    // Each case starts a level that must not raise the question: one given by its pack index
    // rather than its name, one that is not the first level, and the first level once a tutorial
    // level has been played.
    const struct {
        const char* reference;
        const char* played;  // a tutorial level with progress, or none
    } cases[] = {
        {"pack01:1", nullptr},      // not chosen on the level selection
        {"pack01.lvl03", nullptr},  // not the first level
        {"pack01.lvl01", "tutorial01.lvl02"},
    };
    for (const auto& c : cases) {
        // The play count set here stays for any later case, since the cases run in order over one
        // game.
        if (c.played != nullptr) level(c.played).property(gcLevelKey::PLAY_COUNT).setInt(1);
        // Going back to the title between cases means each start begins the same way as a start
        // from the menus.
        game_->returnToTitle();
        settle();
        ASSERT_TRUE(game_->startLevel(c.reference)) << c.reference;
        settle();
        EXPECT_FALSE(shown("GP_Tutorial_Question")) << c.reference;
    }
}

}  // namespace

namespace {

// names.txt beside a pack's pictures is where names are written first; the
// screens show them through string ids, which must say the same.
TEST_F(SelectionGameTest, EveryPackAndLevelNameHasItsStringInBothLanguages) {
    // Both string tables are read from the source tree, so a name added to names.txt without its
    // string ids fails here.
    const auto english = selectionStrings("en"), russian = selectionStrings("ru");
    for (const std::int32_t group : {KCPack::REGULAR, KCPack::TUTORIAL}) {
        for (const auto& pack : game_->progression().packs().group(group)) {
            const std::string folder = pack->property(gcPackKey::NAME).asString;
            // A pack's title property must be the string id made from its folder name.
            EXPECT_EQ(pack->property("title").asString, "pack_name_" + folder);
            std::ifstream names(std::string(KAD_SOURCE_DIR) + "/content/progression/packs/" + folder + "/names.txt");
            std::string line;
            int count = 0;
            while (std::getline(names, line)) {
                // Each line reads "key English | Russian". The key ends at the first space, and
                // "pack:" names the pack itself. For example, in folder pack01 the line "lvl01 Cat
                // | Koshka" gives the id level_name_pack01_lvl01, with "Cat" in English and
                // "Koshka" in Russian.
                const std::size_t space = line.find(' '), bar = line.find(" | ");
                ASSERT_NE(bar, std::string::npos) << line;
                const std::string key = line.substr(0, space);
                const std::string id = key == "pack:" ? "pack_name_" + folder : "level_name_" + folder + "_" + key;
                // at() throws on an id that neither table has, which fails the test.
                EXPECT_EQ(english.at(id), line.substr(space + 1, bar - space - 1)) << id;
                EXPECT_EQ(russian.at(id), line.substr(bar + 3)) << id;
                ++count;
            }
            // The file has one line for each level plus one for the pack, so pack01 with three
            // levels needs four lines.
            EXPECT_EQ(count, static_cast<int>(pack->levels.size()) + 1) << folder;
        }
    }
}

}  // namespace
