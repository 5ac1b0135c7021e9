/*
 * Tests the window manager. It covers building windows from XML through the registry or a fallback
 * factory, ordering the shown list by layer and age, and how a modal window blocks activity and
 * input behind it. It also covers queued windows, update walks that stop at a finished hide, and
 * callbacks or handlers that open and close windows mid-walk. ManagerTest records each name the
 * manager passes to its sound hook, so opens, closes and clicks can be checked in order.
 * WindowFilesTest builds a temporary folder of window files, a resource cache over it, a string
 * table and an error hook, and undoes them in its destructor.
 */
#include "WindowFixture.h"
#include "engine/frame/KS_ENGINE_HOOKS.h"
#include "engine/gui/KC_GUI_WLABEL.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KCStringTable.h"
#include "engine/resources/KUtf.h"
#include "tests/engine/gui/GuiFontFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace KAD::test {
namespace {

// Quick windows: a jump in and out, so one step starts and the next ends.
std::string quick(const std::string& name, const std::string& extra = "") {
    // extra is pasted as raw attributes, such as layer="5" or _modal="1".
    return R"(<w _type="TEST_WINDOW" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL" _name=")" + name + "\" " + extra +
           "/>";
}

// A button at the top left corner of the screen.
std::string buttonWindow(const std::string& name, const std::string& extra = "") {
    // The button has no POSITION, so it sits at the window's origin; the tests' clicks at (10, 10)
    // and (20, 10) land on it.
    return R"(<w _type="TEST_WINDOW" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL" _typePos="POS_IN_PIX" _position="0 0" _name=")" +
           name + "\" " + extra + R"(><GUI><BUTTON5 ID="1" TEXTURE="btn"/></GUI></w>)";
}

class ManagerTest : public WindowTest {
protected:
    // Records the manager's sound names.
    struct Hook {
        std::vector<std::string> names;
        // Names take the form "open.A", "close.A" or "click.Back.1", the last carrying the
        // button's ID.
        void hear(const std::string& name) { names.push_back(name); }
    } hook;

    // The hook is set before any window opens, so the first open is heard too.
    ManagerTest() { manager.setSoundHook({&hook, &Hook::hear}); }
    // Two steps let the momentary show start and then finish, so the window takes input at once.
    LoggingWindow* shownAndSettled(const std::string& xml) {
        LoggingWindow* window = create(xml);
        manager.openWindow(window->name());
        steps(2);
        return window;
    }
};

TEST_F(ManagerTest, ShownListIsFrontToBackByLayerWithTheNewestFirstInItsLayer) {
    create(quick("A"));
    create(quick("B"));
    create(quick("High", R"(layer="5")"));
    create(quick("Low"));
    // An unknown name gives null and adds nothing to the list or to the sound names.
    EXPECT_EQ(manager.openWindow("missing"), nullptr);
    KCWindow* a = manager.openWindow("A");
    manager.openWindow("B");
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"B", "A"}));
    manager.openWindow("High");
    manager.openWindow("Low");
    // High's layer 5 puts it in front of everything; among default-layer windows, the newest
    // opened comes first.
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"High", "Low", "B", "A"}));
    // Reopening a shown window adds no second entry and no second "open.A" sound.
    EXPECT_EQ(manager.openWindow("A"), a);  // already visible: unchanged
    EXPECT_EQ(shownNames().size(), 4u);
    EXPECT_EQ(manager.findShownWindow("B"), manager.findWindow("B"));
    EXPECT_TRUE(a->loaded());

    // closeWindow returns true at once, but the window leaves the list only when its close
    // finishes during the steps.
    EXPECT_TRUE(manager.closeWindow("A"));
    EXPECT_FALSE(manager.closeWindow("missing"));
    steps(2);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"High", "Low", "B"}));
    EXPECT_EQ(manager.findShownWindow("A"), nullptr);
    EXPECT_EQ(hook.names, (std::vector<std::string>{"open.A", "open.B", "open.High", "open.Low", "close.A"}));
}

// Activity is worked out with the modal window at the front, before the
// sort by layer puts it behind windows of higher layers.
TEST_F(ManagerTest, ModalWindowMakesTheWindowsBehindItInactive) {
    LoggingWindow* a = create(quick("A"));
    LoggingWindow* high = create(quick("High", R"(layer="5")"));
    LoggingWindow* modal = create(quick("Modal", R"(_modal="1")"));
    manager.openWindow("A");
    manager.openWindow("High");
    manager.openWindow("Modal");
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"High", "Modal", "A"}));
    EXPECT_TRUE(modal->active());
    EXPECT_FALSE(high->active());
    EXPECT_FALSE(a->active());
    EXPECT_EQ(a->log.back(), "deactivated");

    steps(2);
    // After the modal window closes and leaves, both windows behind it become active again, and
    // A's log ends with "activated".
    manager.closeWindow("Modal");
    steps(2);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"High", "A"}));
    EXPECT_TRUE(high->active());
    EXPECT_TRUE(a->active());
    EXPECT_EQ(a->log.back(), "activated");
}

TEST_F(ManagerTest, InputStopsAtTheFirstWindowThatTakesItOrAtAModalWindow) {
    LoggingWindow* back = shownAndSettled(buttonWindow("Back"));
    clickAt(10, 10);
    EXPECT_EQ(back->commands, std::vector<int>{1});
    EXPECT_EQ(hook.names.back(), "click.Back.1");

    // A modal window without elements there swallows the click.
    shownAndSettled(quick("Modal", R"(_modal="1")"));
    pointTo(10, 10);
    // All three calls return true: the modal window takes the input even with no element under the
    // pointer, so Back hears nothing more.
    EXPECT_TRUE(manager.mouseMove());
    pressLeft();
    EXPECT_TRUE(manager.buttonDown(VK_LBUTTON));
    releaseLeft();
    EXPECT_TRUE(manager.buttonUp(VK_LBUTTON));
    EXPECT_EQ(back->commands, std::vector<int>{1});

    // A window in front takes the click on its own button.
    manager.closeWindow("Modal");
    steps(2);
    LoggingWindow* front = shownAndSettled(buttonWindow("Front"));
    // (20, 10) is over both buttons; Front, in front, takes it, and Back's commands stay at one.
    clickAt(20, 10);
    EXPECT_EQ(front->commands, std::vector<int>{1});
    EXPECT_EQ(back->commands, std::vector<int>{1});

    // Off every element nothing is taken (the window behind notices the
    // pointer left its button in its next update).
    pointTo(600, 600);
    manager.mouseMove();
    steps(1);
    pressLeft();
    // false means no window took the press.
    EXPECT_FALSE(manager.buttonDown(VK_LBUTTON));
}

// During a transition the press stops at the window in front; the release
// goes on to the window behind, which lacks the press and clicks nothing.
TEST_F(ManagerTest, PressDuringATransitionReachesNoWindowBehind) {
    LoggingWindow* back = shownAndSettled(buttonWindow("Back"));
    // With SH_WAIT, the window is still in its opening transition after two steps, as the ASSERT
    // below checks.
    create(R"(<w _type="TEST_WINDOW" _name="Front" _typeOpen="SH_WAIT" _typePos="POS_IN_PIX" _position="0 0"/>)");
    manager.openWindow("Front");
    steps(2);
    ASSERT_TRUE(manager.findWindow("Front")->inTransition());
    pointTo(10, 10);
    manager.mouseMove();
    pressLeft();
    // The press is taken by Front during its transition; the release returns false because Back
    // never saw the press.
    EXPECT_TRUE(manager.buttonDown(VK_LBUTTON));
    releaseLeft();
    EXPECT_FALSE(manager.buttonUp(VK_LBUTTON));
    EXPECT_TRUE(back->commands.empty());
}

TEST_F(ManagerTest, QueuedWindowsOpenOneAfterAnother) {
    for (const char* name : {"Q1", "Q2", "Q3"}) create(quick(name));
    // The first queued window opens at once and the others wait. "missing" is dropped, which is
    // why four calls leave three in the queue.
    manager.queueWindow("Q1");
    manager.queueWindow("Q2");
    manager.queueWindow("missing");
    manager.queueWindow("Q3");
    EXPECT_EQ(shownNames(), std::vector<std::string>{"Q1"});
    EXPECT_EQ(manager.queue().size(), 3u);
    steps(2);
    // Each queued window is shown only after the one before it closes and leaves; four steps cover
    // that close and the next open.
    for (const char* name : {"Q1", "Q2", "Q3"}) {
        EXPECT_EQ(shownNames(), std::vector<std::string>{name});
        manager.closeWindow(name);
        steps(4);
    }
    EXPECT_TRUE(shownNames().empty());
    EXPECT_TRUE(manager.queue().empty());
}

// The walk ends at a window whose hide finished, so the windows behind it
// miss that step, and a second finished window leaves one step later.
TEST_F(ManagerTest, WindowsBehindAFinishedHideSkipOneUpdate) {
    LoggingWindow* back = shownAndSettled(quick("Back"));
    LoggingWindow* middle = shownAndSettled(quick("Middle"));
    shownAndSettled(quick("Front"));
    manager.closeWindow("Front");
    manager.closeWindow("Middle");
    // Back has already been updated by earlier steps, so its count is taken here as the baseline.
    const int backFrames = back->frames;
    steps(1);  // the jumps start
    EXPECT_EQ(back->frames, backFrames + 1);
    steps(1);  // Front finished; nobody behind it updates
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Middle", "Back"}));
    EXPECT_EQ(back->frames, backFrames + 1);
    EXPECT_TRUE(middle->visible());
    steps(1);  // now Middle finishes
    EXPECT_EQ(shownNames(), std::vector<std::string>{"Back"});
    EXPECT_EQ(back->frames, backFrames + 1);
    steps(1);
    EXPECT_EQ(back->frames, backFrames + 2);
}

// A fade window switches screens when it is fully shown and then closes
// itself, all from its show-finished callback.
TEST_F(ManagerTest, ShowFinishedCallbackOpensAndClosesWindows) {
    shownAndSettled(quick("Title"));
    // Layer 9 keeps Fade in front of Title and Menu. Twelve steps run past its fade in, the switch
    // and its own fade out.
    LoggingWindow* fade = create(
        R"(<w _type="TEST_WINDOW" _name="Fade" layer="9" _typeOpen="SH_FADE" _typeClose="SH_FADE" _timeShow="0.25"/>)");
    create(quick("Menu"));
    struct Switcher {
        KCWindowManager* manager;
        std::vector<std::string> shownDuringSwitch;
        void switchScreens(KCWindow* window) {
            // Title is still listed while the callback runs (shownDuringSwitch holds it) and
            // leaves later; it ends up closed.
            manager->closeWindow("Title", true);
            manager->openWindow("Menu");
            manager->closeWindow(window->name());
            for (const KCWindow* w : manager->shownWindows()) shownDuringSwitch.push_back(w->name());
        }
    } switcher{&manager, {}};
    fade->callbacks.showFinished = {&switcher, &Switcher::switchScreens};
    manager.openWindow("Fade");
    steps(12);
    EXPECT_EQ(switcher.shownDuringSwitch, (std::vector<std::string>{"Fade", "Title"}));  // Menu waits for the walk
    EXPECT_EQ(shownNames(), std::vector<std::string>{"Menu"});
    EXPECT_TRUE(manager.findWindow("Title")->closed());
    EXPECT_TRUE(fade->closed());
}

// A hidden callback that shows its window again, and a show-started hook
// that closes it: the list never holds a window twice.
TEST_F(ManagerTest, ReopeningFromTheHiddenCallbackKeepsOneEntry) {
    LoggingWindow* window = shownAndSettled(quick("Again"));
    struct Reopener {
        KCWindowManager* manager;
        int reopened = 0;
        void hidden(KCWindow* w) {
            // Only the first hidden call reopens, so the second close below ends with an empty
            // list.
            if (reopened++ == 0) manager->openWindow(w->name());
        }
    } reopener{&manager};
    window->callbacks.hidden = {&reopener, &Reopener::hidden};
    manager.closeWindow("Again");
    steps(4);
    EXPECT_EQ(reopener.reopened, 1);
    EXPECT_EQ(shownNames(), std::vector<std::string>{"Again"});
    EXPECT_TRUE(window->visible());
    manager.closeWindow("Again");
    steps(4);
    EXPECT_TRUE(shownNames().empty());
}

TEST_F(ManagerTest, WindowOpenedFromAButtonHandlerJoinsAfterTheInputWalk) {
    LoggingWindow* back = shownAndSettled(buttonWindow("Back"));
    LoggingWindow* opened = create(buttonWindow("Opened"));
    bool shownInHandler = true;
    // The handler runs inside the input walk: the open is deferred, and the clear is refused, so
    // windows() still holds two afterwards.
    back->commandHook = [&](int) {
        manager.openWindow("Opened");
        shownInHandler = manager.findShownWindow("Opened") != nullptr;
        manager.clear();  // refused during a walk
    };
    clickAt(10, 10);
    EXPECT_FALSE(shownInHandler);
    // After the walk, Opened joins in front, but it did not get the click that opened it.
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Opened", "Back"}));
    EXPECT_TRUE(opened->commands.empty());
    EXPECT_EQ(manager.windows().size(), 2u);
}

TEST_F(ManagerTest, OpenConfirmGivesTheResultHandlerToConfirmWindowsOnly) {
    // openConfirm looks for KIConfirmWindow; Plain lacks it, so openConfirm returns null and shows
    // nothing.
    struct Confirm : LoggingWindow, KIConfirmWindow {
        void setResultHandler(ResultHandler handler) override { result = std::move(handler); }
        ResultHandler result;
    };
    KCWindowRegistry::add("TEST_CONFIRM", &constructWindow<Confirm>);
    auto* confirm = static_cast<Confirm*>(create(R"(<w _type="TEST_CONFIRM" _name="Sure"/>)"));
    create(quick("Plain"));
    struct Asker {
        std::vector<bool> answers;
        void answer(bool yes) { answers.push_back(yes); }
    } asker;
    EXPECT_EQ(manager.openConfirm("Plain", &asker, &Asker::answer), nullptr);
    EXPECT_EQ(manager.openConfirm("missing", &asker, &Asker::answer), nullptr);
    EXPECT_TRUE(shownNames().empty());
    EXPECT_EQ(manager.openConfirm("Sure", &asker, &Asker::answer), confirm);
    EXPECT_EQ(shownNames(), std::vector<std::string>{"Sure"});
    // Calling the stored handler reaches the asker directly, which shows openConfirm passed on the
    // object and method.
    confirm->result(true);
    EXPECT_EQ(asker.answers, std::vector<bool>{true});
}

TEST_F(ManagerTest, TypesComeFromTheRegistryOrFromTheFallbackForNamedWindows) {
    struct Factory {
        std::vector<std::string> asked;
        // Records each type it is asked for and builds only GAME_ONLY.
        std::unique_ptr<KCWindow> make(const std::string& type) {
            asked.push_back(type);
            if (type != "GAME_ONLY") return nullptr;
            return std::make_unique<LoggingWindow>();
        }
    } factory;
    // Before a fallback factory is set, an unregistered type gives null.
    EXPECT_EQ(create(R"(<w _type="GAME_ONLY"/>)"), nullptr);  // no factory yet
    manager.setFallbackFactory({&factory, &Factory::make});
    struct Sounds {
        int play(const std::string&) { return 1; }
    } sounds;
    manager.setClickSound({&sounds, &Sounds::play});

    // A nameless window never reaches the factory; asked ends up holding only GAME_ONLY and
    // NOBODY.
    EXPECT_EQ(create(R"(<w _type="GAME_ONLY"/>)"), nullptr);  // the fallback needs a name
    KCWindow* game = create(R"(<w _type="GAME_ONLY" _name="g"/>)");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(create(R"(<w _type="NOBODY" _name="n"/>)"), nullptr);
    KCWindow* registered = create(R"(<w _type="TEST_WINDOW" _name="t"/>)");
    ASSERT_NE(registered, nullptr);
    // TEST_WINDOW comes from the registry, so the factory is never asked for it.
    EXPECT_EQ(factory.asked, (std::vector<std::string>{"GAME_ONLY", "NOBODY"}));
    EXPECT_EQ(manager.windows().size(), 2u);
    EXPECT_EQ(game->manager(), &manager);
    // Every created window gets the manager and the click sound handler set before it.
    EXPECT_EQ(game->callbacks.clickSound.object(), &sounds);
}

// Window files on disk: the list, the files it names, a load error for a
// missing one, and label texts replaced by their localized strings.
class WindowFilesTest : public GuiFontTest {
protected:
    WindowFilesTest() {
        // mkdtemp fills in the X characters in place, as in TempFolder.
        std::string pattern = (std::filesystem::temp_directory_path() / "windows-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        write("font.xml", fontDocument());
        // One good file, a scene with no file attribute (skipped without an error), a missing file
        // and a malformed one.
        write("list.xml", R"(<scenes><scene file="hello.xml"/><scene/><scene file="gone.xml"/>
                                     <scene file="broken.xml"/></scenes>)");
        write("hello.xml", R"(<window _type="TEST_WINDOW" _name="Hello"><GUI>
            <WLABEL ID="1" FONT="font.xml" FONT_TEXTURE="font.png" TEXT="HELLO"/>
            <WLABEL ID="2" FONT="font.xml" FONT_TEXTURE="font.png" TEXT="UNKNOWN"/></GUI></window>)");
        write("broken.xml", "<window _type=");
        cache_ = std::make_unique<KCResourceCache>(folder_ + "/", &device, nullptr);
        cache_->mount("");
        setResourceCache(cache_.get());
        pugi::xml_document strings;
        strings.load_string(
            R"(<Workbook><Worksheet><Table><Row><Cell><Data>HELLO</Data></Cell><Cell><Data>Hi there</Data></Cell></Row>
               </Table></Worksheet></Workbook>)");
        table_.read(strings);
        setStringTable(&table_);
        // Collects only the caption of each error message; these tests expect the failing file's
        // name there.
        engineHooks().showMessage = [this](const std::string&, const std::string& caption) {
            errors.push_back(caption);
        };
        KCWindowRegistry::add("TEST_WINDOW", &constructWindow<LoggingWindow>);
    }
    ~WindowFilesTest() override {
        // Teardown reverses setup: windows are cleared before the string table, message hook and
        // cache they use go away, and the folder is removed last.
        manager.clear();
        setStringTable(nullptr);
        engineHooks().showMessage = nullptr;
        setResourceCache(nullptr);
        cache_.reset();
        std::filesystem::remove_all(folder_);
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(folder_ + "/" + name) << text; }

    struct Factory {
        // Builds nothing; hello.xml's TEST_WINDOW comes from the registry instead.
        std::unique_ptr<KCWindow> make(const std::string&) { return nullptr; }
    } factory;
    KCWindowManager manager;
    std::vector<std::string> errors;

private:
    std::string folder_;
    std::unique_ptr<KCResourceCache> cache_;
    KCStringTable table_;
};

TEST_F(WindowFilesTest, LoadsTheListedWindowsAndReportsTheOnesThatFail) {
    // Without a fallback factory the list fails as a whole and no window is built, not even Hello.
    EXPECT_FALSE(manager.loadWindowList("list.xml"));  // no fallback factory
    EXPECT_TRUE(manager.windows().empty());
    manager.setFallbackFactory({&factory, &Factory::make});
    // false because some files failed, yet Hello still loads; errors come in list order.
    EXPECT_FALSE(manager.loadWindowList("list.xml"));
    EXPECT_EQ(errors, (std::vector<std::string>{"gone.xml", "broken.xml"}));
    ASSERT_EQ(manager.windows().size(), 1u);

    KCWindow* hello = manager.findWindow("Hello");
    ASSERT_NE(hello, nullptr);
    // HELLO has an entry in the table and is replaced; UNKNOWN has none and keeps its text.
    EXPECT_EQ(static_cast<KC_GUI_WLABEL*>(hello->gui().find(1))->text(), u"Hi there");
    EXPECT_EQ(static_cast<KC_GUI_WLABEL*>(hello->gui().find(2))->text(), u"UNKNOWN");

    EXPECT_FALSE(manager.loadWindowList("missing.xml"));
    EXPECT_EQ(manager.createWindow("gone.xml"), nullptr);
    // The missing list and the direct createWindow of gone.xml are each reported, bringing the
    // total to four.
    EXPECT_EQ(errors.size(), 4u);

    EXPECT_TRUE(manager.loadWindowResources("Hello"));
    EXPECT_TRUE(hello->loaded());
    EXPECT_TRUE(manager.releaseWindow("Hello"));
    EXPECT_FALSE(hello->loaded());
    // An unknown name gives false.
    EXPECT_FALSE(manager.releaseWindow("missing"));
}

}  // namespace
}  // namespace KAD::test
