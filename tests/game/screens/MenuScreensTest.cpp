// The menu screens over a stub game: each window's commands and what they
// open or ask the game for, the first start without a profile through the
// name entry to the packs, the profile list's edge cases, the options'
// cancel, the help sets, and every screen's keys.

#include "engine/frame/KS_ENGINE.h"
#include "engine/gui/KC_BASESLIDER.h"
#include "engine/gui/KC_GUI_CHECKBOX_INTERFACE.h"
#include "engine/gui/KC_GUI_LINEBOX.h"
#include "engine/gui/KC_GUI_LISTBOX.h"
#include "engine/windows/KCWindow_Confirm.h"
#include "engine/windows/KCWindow_Editbox.h"
#include "game/app/gcGameEvents.h"
#include "game/screens/gcWindowFactory.h"
#include "game/screens/gcWindow_ConfirmEx.h"
#include "game/screens/gcWindow_HelpEx.h"
#include "game/screens/gcWindow_Options.h"
#include "game/screens/gcWindow_Players.h"
#include "game/screens/gcWindow_Sidebar.h"
#include "game/screens/gcWindow_Title.h"
#include "game/screens/gcWindow_TitleTop.h"
#include "tests/engine/windows/WindowFixture.h"
#include "tests/game/StubGameAccess.h"
#include "tests/game/progression/TempFolder.h"

#include "engine/core/gListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nonograms {
namespace {

using namespace KAD;

// The game as the menus see it: what they ask of it is recorded.
class MenuGame : public test::StubGameAccess, public gListener {
public:
    // Profiles are loaded from the test's own save folder. The four option events are routed to
    // handlers that only note which event arrived.
    MenuGame(KCWindowManager& windows, const std::string& saveFolder)
        : StubGameAccess({.saveFolder = saveFolder}, &windows) {
        progression().loadPlayers();
        registerHandler(gcGameEvent::SOUND_VOLUME_CHANGED, Closure<void()>(this, &MenuGame::heardSound));
        registerHandler(gcGameEvent::MUSIC_VOLUME_CHANGED, Closure<void()>(this, &MenuGame::heardMusic));
        registerHandler(gcGameEvent::FULLSCREEN_CHANGED, Closure<void()>(this, &MenuGame::heardFullscreen));
        registerHandler(gcGameEvent::CURSOR_CHANGED, Closure<void()>(this, &MenuGame::heardCursor));
        // The stub joins the game's event hub so that dispatch() reaches it. The destructor takes
        // it out again so the hub keeps no pointer to it.
        events().add(this);
    }
    ~MenuGame() override { events().remove(this); }

    void sendMessage(const std::string& text) override { calls.push_back("message " + text); }
    // A screen change is recorded as the screen's integer value, which screenCall() produces in
    // the same form for comparisons. The bool argument is ignored.
    void showScreen(gcScreen screen, bool) override { calls.push_back("screen " + std::to_string(int(screen))); }
    void returnToTitle() override { calls.push_back("title"); }

    // Runs the posted option events as the next update would.
    std::vector<int> dispatch() {
        // heard_ is cleared first, so the result lists only the events run by this dispatch, in
        // the order their handlers ran.
        heard_.clear();
        events().dispatch();
        return heard_;
    }

    std::vector<std::string> calls;

private:
    void heardSound() { heard_.push_back(gcGameEvent::SOUND_VOLUME_CHANGED); }
    void heardMusic() { heard_.push_back(gcGameEvent::MUSIC_VOLUME_CHANGED); }
    void heardFullscreen() { heard_.push_back(gcGameEvent::FULLSCREEN_CHANGED); }
    void heardCursor() { heard_.push_back(gcGameEvent::CURSOR_CHANGED); }

    std::vector<int> heard_;
};

std::string screenCall(gcScreen screen) { return "screen " + std::to_string(int(screen)); }

// For example, button(3, 400, 500) gives a BUTTON5 with ID "3", texture "btn" and POSITION "400
// 500".
std::string button(int id, int x, int y) {
    return "<BUTTON5 ID=\"" + std::to_string(id) + "\" TEXTURE=\"btn\"><POSITION>" + std::to_string(x) + " " +
           std::to_string(y) + "</POSITION></BUTTON5>";
}

class MenuScreensTest : public KAD::test::WindowTest {
protected:
    // save_ is declared before game, so the save folder exists before MenuGame loads players from
    // it.
    MenuScreensTest() : save_("menus"), game(manager, save_.folder()) {
        // The game's own window classes; the name entry is a fallback type,
        // made only for a window file that names it.
        gcInstallWindowFactory(manager);
        // TEST_WINDOW gives the windows made by plain() a type that only logs. This lets a test
        // check whether a menu opened them without needing their real contents.
        KCWindowRegistry::add("TEST_WINDOW", &constructWindow<KAD::test::LoggingWindow>);
        textures.define("lb", 300, 40);
        textures.define("panel", 240, 150);
        textures.define("sel", 240, 30);
        textures.define("knob", 32, 32);
        textures.define("box", 160, 32);
        // running starts true so that the exit question can be seen turning it off. A 1920 by 1080
        // desktop keeps the full-screen option visible unless a test shrinks it.
        engineState().running = true;
        engineState().desktopWidth = 1920;
        engineState().desktopHeight = 1080;
    }
    // Windows are cleared before the members go, while the stub game they call back into still
    // exists.
    ~MenuScreensTest() override { manager.clear(); }

    KCWindow* make(const std::string& type, const std::string& name, const std::string& gui,
                   const std::string& extra = "") {
        pugi::xml_document document;
        // Every window sits at pixel 0 0 and opens and closes momentarily, so two steps are enough
        // for it to appear or vanish. extra is pasted in as raw attributes.
        const std::string xml = "<window _type=\"" + type + "\" _name=\"" + name +
                                "\" _typePos=\"POS_IN_PIX\" _position=\"0 0\" _typeOpen=\"SH_MOMENTAL\" "
                                "_typeClose=\"SH_MOMENTAL\" " +
                                extra + ">" + gui + "</window>";
        EXPECT_TRUE(document.load_string(xml.c_str()));
        return manager.createWindow(document.first_child(), name);
    }
    // A plain window standing for one the menus open.
    void plain(const std::string& name, const std::string& extra = "") { make("TEST_WINDOW", name, "<GUI/>", extra); }
    void makeEntry() {
        // The entry is modal on layer 20, above the windows that open it. _enter="3" makes Enter
        // act on button 3, which the tests treat as OK.
        make("G_WINDOW_EDITBOX", "Players_EditBox",
             "<GUI><LINEBOX ID=\"2\" TEXTURE=\"lb\" FONT=\"f\" FONT_TEXTURE=\"f\"><POSITION>500 20</POSITION></LINEBOX>"
             "<WLABEL ID=\"5\" FONT=\"f\" FONT_TEXTURE=\"f\" TEXT=\"taken\"/>" +
                 button(3, 400, 100) + button(4, 600, 100) + "</GUI>",
             "_modal=\"1\" _layer=\"20\" _enter=\"3\"");
    }
    // Title (1 play, 2 options, 3 exit), its bar, the exit question, the
    // name entry and the options it opens.
    void makeTitle() {
        make("GG_WINDOW_TITLE", "Title",
             "<GUI>" + button(1, 500, 300) + button(2, 500, 360) + button(3, 500, 420) + "</GUI>");
        make("GG_WINDOW_TITLE_TOP", "Title_Top",
             "<GUI><WLABEL ID=\"1\" FONT=\"f\" FONT_TEXTURE=\"f\" TEXT=\"\"><POSITION>500 40</POSITION></WLABEL>" +
                 button(2, 500, 100) + "</GUI>",
             "_layer=\"1\"");
        make("G_WINDOW_CONFIRM", "Confirm_Exit", "<GUI>" + button(3, 400, 500) + button(4, 600, 500) + "</GUI>",
             "_modal=\"1\" _layer=\"10\"");
        makeEntry();
        plain("Options", "_modal=\"1\"");
        plain("Players", "_modal=\"1\"");
    }
    KCWindow& makePlayers(int maxRows = 8) {
        makeEntry();
        // A plain "Title" stands in for the screen that closing the profile list brings back.
        plain("Title");
        make("GG_WINDOW_CONFIRM_EX", "Players_Confirm_Del",
             "<GUI>" + button(3, 400, 500) + button(4, 600, 500) + "</GUI>", "_modal=\"1\" _layer=\"20\"");
        // MAX_ROW caps how many profiles the list holds, which decides when ADD turns off.
        // _escape="8" makes Escape press button 8, the one that chooses the selected profile.
        return *make("GG_WINDOW_PLAYERS", "Players",
                     "<GUI><LISTBOX ID=\"4\" LIST_TEXTURE=\"sel\" PANEL_TEXTURE=\"panel\" SLIDER12_TEXTURE=\"sel\" "
                     "FONT=\"f\" FONT_TEXTURE=\"f\" VISIBLE_COUNT=\"5\" MAX_ROW=\"" +
                         std::to_string(maxRows) + "\"><POSITION>500 200</POSITION></LISTBOX>" + button(5, 400, 350) +
                         button(6, 600, 350) + button(8, 500, 420) + "</GUI>",
                     "_modal=\"1\" _layer=\"5\" _escape=\"8\"");
    }
    void open(const std::string& name) {
        manager.openWindow(name);
        steps(2);
    }
    // The pointer is moved to the element's world position and the move is reported before the
    // click. Four steps let the command and any window it opens or closes settle.
    void clickOn(const std::string& window, int id) {
        KC_GUI_OBJECT* element = manager.findWindow(window)->gui().find(id);
        ASSERT_NE(element, nullptr) << window << " " << id;
        const glm::vec3 at = worldTransform(element->transform).position;
        pointTo(static_cast<int>(at.x), static_cast<int>(at.y));
        manager.mouseMove();
        clickAt(static_cast<int>(at.x), static_cast<int>(at.y));
        steps(4);
    }
    // The key goes down in one step and up in the next, and typed text is present only while it is
    // down. The result is whether the manager took the key-down, which the Escape tests assert.
    bool key(int code, std::u16string_view typed = {}) {
        step();
        pressKey(input, code);
        setTypedText(input, typed);
        const bool taken = manager.buttonDown(code);
        step();
        releaseKey(input, code);
        setTypedText(input, {});
        manager.buttonUp(code);
        steps(4);
        return taken;
    }
    void type(std::u16string_view text) {
        // Lowercase letters are sent as their uppercase key codes, so 'v' becomes 'V'. Anything
        // else is sent as the key 'Q' with the real character as the typed text, so '%' arrives as
        // Q carrying "%".
        for (const char16_t c : text) key(c >= u'a' && c <= u'z' ? c - u'a' + 'A' : 'Q', std::u16string(1, c));
    }
    bool shown(const std::string& name) const { return manager.findShownWindow(name) != nullptr; }
    gcPlayer* addProfile(const std::u16string& name) {
        // The new profile is also selected, which makes it the current profile the menus read.
        gcPlayer* player = game.progression().addPlayer(name);
        game.progression().players().selectPlayer(name);
        return player;
    }
    KC_GUI_LISTBOX& list() { return *dynamic_cast<KC_GUI_LISTBOX*>(manager.findWindow("Players")->gui().find(4)); }
    bool enabled(const std::string& window, int id) { return manager.findWindow(window)->gui().find(id)->enabled; }
    // The ids the keyboard focus visits from the first Tab on.
    std::vector<int> tabOrder(int count) {
        std::vector<int> order;
        for (int i = 0; i < count; ++i) {
            key(VK_TAB);
            // The focus targets are gathered again after every Tab from the windows taking keys. 0
            // is recorded when nothing, or something other than a widget, has focus.
            const std::vector<KS_FOCUS_TARGET> targets = KCKeyboardFocus::collect(manager.keyWindows());
            const KS_FOCUS_TARGET* focused = manager.keyboardFocus().focused(targets);
            order.push_back(focused != nullptr && focused->widget != nullptr ? focused->widget->id() : 0);
        }
        return order;
    }

    test::TempFolder save_;
    MenuGame game;
};

// ---- title

TEST_F(MenuScreensTest, TitleCommandsWithAProfile) {
    makeTitle();
    addProfile(u"Anna");
    open("Title");
    // The greeting bar is a window of its own, opened together with the title.
    EXPECT_TRUE(shown("Title_Top")) << "the greeting comes with the title";

    clickOn("Title", gcWindow_Title::OPTIONS);
    EXPECT_TRUE(shown("Options"));
    manager.closeWindow("Options");
    steps(2);

    clickOn("Title", gcWindow_Title::EXIT);
    ASSERT_TRUE(shown("Confirm_Exit"));
    clickOn("Confirm_Exit", KCWindow_Confirm::NO_ID);
    EXPECT_TRUE(engineState().running) << "no keeps the game running";

    clickOn("Title", gcWindow_Title::PLAY);
    // With a profile present, Play goes straight to the packs, and that is the only call made to
    // the game.
    EXPECT_EQ(game.calls, std::vector<std::string>{screenCall(gcScreen::PACKS)});
    EXPECT_FALSE(shown("Title"));
    EXPECT_FALSE(shown("Title_Top")) << "the greeting goes with the title";

    // Play closed the title, so it is opened again for the exit question.
    open("Title");
    clickOn("Title", gcWindow_Title::EXIT);
    clickOn("Confirm_Exit", KCWindow_Confirm::YES_ID);
    EXPECT_FALSE(engineState().running);
}

TEST_F(MenuScreensTest, FirstStartAsksForANameThenGoesToThePacks) {
    makeTitle();
    open("Title");
    clickOn("Title", gcWindow_Title::PLAY);
    ASSERT_TRUE(shown("Players_EditBox"));
    // Escape cancels the name entry, so no profile, screen change or title change follows.
    key(VK_ESCAPE);
    EXPECT_FALSE(shown("Players_EditBox"));
    EXPECT_TRUE(shown("Title")) << "cancel leaves the title as it was";
    EXPECT_TRUE(game.calls.empty());
    EXPECT_EQ(game.progression().current(), nullptr);

    clickOn("Title", gcWindow_Title::PLAY);
    type(u"vera");
    // Enter presses OK (_enter="3"), creates the profile, makes it current and moves on to the
    // packs.
    key(VK_RETURN);
    ASSERT_NE(game.progression().current(), nullptr);
    EXPECT_EQ(game.progression().current()->name, u"vera");
    EXPECT_EQ(game.calls, std::vector<std::string>{screenCall(gcScreen::PACKS)});
    EXPECT_NE(save_.read("players.xml").find("vera"), std::string::npos) << "the new profile is saved at once";
}

TEST_F(MenuScreensTest, OptionsWithoutAProfileAsksForANameFirst) {
    makeTitle();
    open("Title");
    clickOn("Title", gcWindow_Title::OPTIONS);
    EXPECT_FALSE(shown("Options"));
    type(u"boris");
    key(VK_RETURN);
    EXPECT_TRUE(shown("Options"));
    // Options is a window, not a screen, so the game receives no calls.
    EXPECT_TRUE(game.calls.empty());
}

struct NameCase {
    const char* what;
    std::u16string typed;
    bool okEnabled;
};

TEST_F(MenuScreensTest, NameEntryRefusesEmptyAndTakenNames) {
    makeTitle();
    addProfile(u"anna");
    const NameCase cases[] = {
        {"nothing typed", u"", false},
        {"a profile has it", u"anna", false},
        {"a new name", u"annabel", true},
    };
    gcNewProfile entry;
    for (const NameCase& c : cases) {
        // entry.ask({}) opens the name entry again on each pass. When the closing pass finds it
        // already closed, closeWindow simply leaves it closed.
        entry.ask({});
        steps(2);
        type(c.typed);
        EXPECT_EQ(enabled("Players_EditBox", KCWindow_Editbox::OK_ID), c.okEnabled) << c.what;
        // nameFree must agree with the OK button, since the button's state comes from the same
        // check.
        EXPECT_EQ(gcNewProfile::nameFree(c.typed), c.okEnabled) << c.what;
        key(VK_RETURN);
        EXPECT_EQ(shown("Players_EditBox"), !c.okEnabled) << c.what << ": Enter does OK only when OK is enabled";
        manager.closeWindow("Players_EditBox");
        steps(2);
    }
    // Only the accepted name is added, and it comes after the existing profile.
    EXPECT_EQ(game.progression().players().playerNames(), (std::vector<std::u16string>{u"anna", u"annabel"}));
}

TEST_F(MenuScreensTest, TitleKeysMoveThroughItsButtonsAndEscapeAsksToLeave) {
    makeTitle();
    addProfile(u"Anna");
    open("Title");
    // The first Tab lands on the top bar's button 2, then goes through the title's 1, 2 and 3. The
    // fifth Tab wraps back to the top bar's 2.
    EXPECT_EQ(tabOrder(5), (std::vector<int>{2, 1, 2, 3, 2})) << "the change-player button above, then down the card";
    EXPECT_TRUE(key(VK_ESCAPE));
    EXPECT_TRUE(shown("Confirm_Exit"));
    key(VK_ESCAPE);
    EXPECT_FALSE(shown("Confirm_Exit"));
    EXPECT_TRUE(engineState().running) << "Escape on the question is no";
}

TEST_F(MenuScreensTest, TitleBarGreetsByNameAndLeadsToTheProfiles) {
    makeTitle();
    open("Title");
    auto& top = dynamic_cast<gcWindow_TitleTop&>(*manager.findWindow("Title_Top"));
    // Without a profile the greeting is the nameless text key and the name is empty.
    EXPECT_EQ(top.greeting(), u"label_hello_player");
    EXPECT_EQ(top.name(), u"");
    clickOn("Title_Top", gcWindow_TitleTop::CHANGE_PLAYER);
    ASSERT_TRUE(shown("Players_EditBox")) << "no profile yet: a name first";
    type(u"z%sz");
    // The '%' keystroke is refused, so only "z", "s" and "z" reach the line box.
    EXPECT_EQ(dynamic_cast<KCWindow_Editbox&>(*manager.findWindow("Players_EditBox")).text(), u"zsz")
        << "% cannot be typed";
    manager.closeWindow("Players_EditBox");
    steps(2);

    addProfile(u"Anna");
    // addProfile bypasses the windows, so the bar is refreshed by hand to pick up the new name.
    top.refresh();
    EXPECT_EQ(top.greeting(), u"label_hello_player_with_name");
    EXPECT_EQ(top.name(), u"Anna");
    clickOn("Title_Top", gcWindow_TitleTop::CHANGE_PLAYER);
    EXPECT_TRUE(shown("Players"));
}

// ---- profiles

TEST_F(MenuScreensTest, ProfileListWithoutProfilesSelectsNothingAndDeletesNothing) {
    makePlayers();
    open("Players");
    // With no profiles there is nothing to select, so REMOVE starts disabled.
    EXPECT_EQ(list().selected(), KC_GUI_LISTBOX::kNoSelection);
    EXPECT_FALSE(enabled("Players", gcWindow_Players::REMOVE));
    EXPECT_TRUE(enabled("Players", gcWindow_Players::ADD));
    // Running REMOVE directly goes around the disabled button and still asks nothing. SELECT with
    // no selection sets no profile and closes the list.
    manager.findWindow("Players")->runCommand(gcWindow_Players::REMOVE);
    steps(2);
    EXPECT_FALSE(shown("Players_Confirm_Del"));
    manager.findWindow("Players")->runCommand(gcWindow_Players::SELECT);
    steps(2);
    EXPECT_EQ(game.progression().current(), nullptr);
    EXPECT_TRUE(shown("Title")) << "closing the list brings the title back";
}

TEST_F(MenuScreensTest, AddingAProfileLimitsTheNameAndFillsTheList) {
    // With two rows allowed, "boris" fills the list, and ADD turns off.
    KCWindow& players = makePlayers(2);
    addProfile(u"anna");
    open("Players");
    clickOn("Players", gcWindow_Players::ADD);
    auto& entry = dynamic_cast<KCWindow_Editbox&>(*manager.findWindow("Players_EditBox"));
    EXPECT_EQ(entry.lineBox()->maxLength, gcWindow_Players::kNameLength);
    type(u"boris");
    key(VK_RETURN);
    EXPECT_EQ(list().items(), (std::vector<std::u16string>{u"anna", u"boris"}));
    EXPECT_EQ(list().selectedText(), u"boris");
    EXPECT_FALSE(enabled("Players", gcWindow_Players::ADD)) << "the list is full";
    // The list stays visible under the entry and after it.
    EXPECT_TRUE(players.visible());
}

TEST_F(MenuScreensTest, DeletingTheCurrentProfileLeavesNoneAndSavesWithoutIt) {
    makePlayers();
    addProfile(u"anna");
    addProfile(u"boris");
    open("Players");
    EXPECT_EQ(list().selectedText(), u"boris") << "the current profile is selected";
    clickOn("Players", gcWindow_Players::REMOVE);
    auto& question = dynamic_cast<gcWindow_ConfirmEx&>(*manager.findWindow("Players_Confirm_Del"));
    // The question names the selected profile through the window's extra text.
    EXPECT_EQ(question.extraText(), u"boris");
    clickOn("Players_Confirm_Del", KCWindow_Confirm::NO_ID);
    EXPECT_EQ(list().items().size(), 2u);

    clickOn("Players", gcWindow_Players::REMOVE);
    clickOn("Players_Confirm_Del", KCWindow_Confirm::YES_ID);
    EXPECT_EQ(game.progression().current(), nullptr);
    EXPECT_EQ(list().items(), std::vector<std::u16string>{u"anna"});
    // Deleting the current profile leaves no current profile, and the selection moves to the first
    // remaining entry.
    EXPECT_EQ(list().selectedText(), u"anna") << "the list selects its first entry";
    const std::string saved = save_.read("players.xml");
    EXPECT_EQ(saved.find("boris"), std::string::npos);
    EXPECT_NE(saved.find("anna"), std::string::npos);

    // Escape presses button 8 (_escape), which makes the selected "anna" current and closes the
    // list.
    key(VK_ESCAPE);
    EXPECT_FALSE(shown("Players"));
    ASSERT_NE(game.progression().current(), nullptr) << "Escape chooses the selected entry";
    EXPECT_EQ(game.progression().current()->name, u"anna");
}

TEST_F(MenuScreensTest, ProfileListByKeyboard) {
    makePlayers();
    for (const char16_t* name : {u"anna", u"boris", u"vera"}) addProfile(name);
    open("Players");
    // Focus visits the list (4) first, then button 5.
    EXPECT_EQ(tabOrder(2), (std::vector<int>{4, 5}));
    key(VK_TAB);
    key(VK_TAB);
    key(VK_TAB);
    // After three more Tabs (6, 8, then back round to the list), two Up keys move the selection
    // from "vera", the current profile, through "boris" to "anna".
    key(VK_UP);
    key(VK_UP);
    EXPECT_EQ(list().selectedText(), u"anna") << "a focused list takes the arrows";
    key(VK_TAB);
    key(VK_TAB);
    key(VK_TAB);
    // Three Tabs move focus through 5 and 6 to 8, and Enter presses it to choose "anna".
    key(VK_RETURN);
    EXPECT_EQ(game.progression().current()->name, u"anna");
}

// ---- side bar

struct SidebarCase {
    const char* what;
    int id;
    // This window is opened before the command runs, to test the case where its screen is already
    // up.
    const char* alreadyShown;  // or null
    std::vector<std::string> calls;
    // This is a window expected to be shown after the command runs.
    const char* opened;  // or null
};

TEST_F(MenuScreensTest, SidebarCommands) {
    make("WindowSidebar", "Sidebar", "<GUI/>");
    for (const char* name : {"Packs", "Trophy", "Tutorial", "Levels", "Options", "Shop"}) plain(name);
    const SidebarCase cases[] = {
        {"packs", gcWindow_Sidebar::PACKS, nullptr, {screenCall(gcScreen::PACKS)}, nullptr},
        {"packs shown", gcWindow_Sidebar::PACKS, "Packs", {}, nullptr},
        {"trophies", gcWindow_Sidebar::TROPHIES, nullptr, {screenCall(gcScreen::TROPHIES)}, nullptr},
        {"trophies shown", gcWindow_Sidebar::TROPHIES, "Trophy", {}, nullptr},
        {"tutorial", gcWindow_Sidebar::TUTORIAL, nullptr, {screenCall(gcScreen::TUTORIAL)}, nullptr},
        {"tutorial shown", gcWindow_Sidebar::TUTORIAL, "Tutorial", {}, nullptr},
        {"options", gcWindow_Sidebar::OPTIONS, nullptr, {}, "Options"},
        {"shop", gcWindow_Sidebar::SHOP, nullptr, {}, "Shop"},
        {"no offer wall in the data: nothing", gcWindow_Sidebar::OFFERWALL, nullptr, {}, nullptr},
        {"back from the levels of a regular pack",
         gcWindow_Sidebar::BACK,
         "Levels",
         {screenCall(gcScreen::PACKS)},
         nullptr},
        {"back from another screen", gcWindow_Sidebar::BACK, "Packs", {"title"}, nullptr},
    };
    for (const SidebarCase& c : cases) {
        game.calls.clear();
        // A shown Packs, Trophy or Tutorial window makes its own command do nothing. Which window
        // is up decides whether Back goes to the packs or to the title.
        if (c.alreadyShown != nullptr) open(c.alreadyShown);
        manager.findWindow("Sidebar")->runCommand(c.id);
        steps(2);
        EXPECT_EQ(game.calls, c.calls) << c.what;
        if (c.opened != nullptr) {
            EXPECT_TRUE(shown(c.opened)) << c.what;
        }
        // The shown list is copied before looping, so closing windows does not change the list
        // being walked. The next case then starts with nothing shown.
        for (const KCWindow* window : std::vector<KCWindow*>(manager.shownWindows()))
            manager.closeWindow(window->name());
        steps(2);
    }
}

TEST_F(MenuScreensTest, EscapeOnAMenuScreenGoesBack) {
    make("WindowSidebar", "Sidebar", "<GUI>" + button(2, 100, 200) + button(3, 100, 260) + "</GUI>");
    make("WindowSidebar", "Back", "<GUI>" + button(5, 100, 40) + "</GUI>", "_escape=\"5\"");
    plain("Levels");
    for (const char* name : {"Sidebar", "Back", "Levels"}) open(name);
    // The Back bar's button 5 gets focus before the sidebar's 2 and 3.
    EXPECT_EQ(tabOrder(3), (std::vector<int>{5, 2, 3}));
    // Escape presses the Back bar's button 5 (_escape), and from Levels that leads to the packs.
    EXPECT_TRUE(key(VK_ESCAPE));
    EXPECT_EQ(game.calls, std::vector<std::string>{screenCall(gcScreen::PACKS)});
}

// ---- options

class OptionsTest : public MenuScreensTest {
protected:
    OptionsTest() {
        make(
            "GG_WINDOW_OPTIONS", "Options",
            "<GUI><SLIDER13 ID=\"9\" TEXTURE=\"knob\" START=\"300 100\" END=\"500 100\" MIN=\"0\" MAX=\"1\" "
            "STEP=\"0.05\"/>"
            "<SLIDER13 ID=\"10\" TEXTURE=\"knob\" START=\"300 160\" END=\"500 160\" MIN=\"0\" MAX=\"1\" STEP=\"0.05\"/>"
            "<CHECKBOX ID=\"7\" TEXTURE=\"box\"><POSITION>500 220</POSITION></CHECKBOX>"
            "<CHECKBOX ID=\"8\" TEXTURE=\"box\"><POSITION>500 280</POSITION></CHECKBOX>" +
                button(3, 400, 400) + button(4, 600, 400) + button(5, 400, 460) + button(6, 600, 460) + "</GUI>",
            "_modal=\"1\"");
        plain("Help");
        player = addProfile(u"anna");
        player->soundVolume = 0.3f;
        player->musicVolume = 0.8f;
        player->gameCursor = true;
        game.settings.setBool("fullscreen", false);
        // Events posted during setup are run off here, so each test's dispatch() sees only what
        // the test itself caused.
        game.dispatch();
    }
    void slide(int id, float value) {
        // The value is set straight on the slider, and one step lets the window apply it.
        dynamic_cast<KC_BASESLIDER*>(manager.findWindow("Options")->gui().find(id))->setValue(value);
        steps(1);
    }
    bool checkedBox(int id) {
        return dynamic_cast<KC_GUI_CHECKBOX_INTERFACE*>(manager.findWindow("Options")->gui().find(id))->isChecked();
    }

    gcPlayer* player = nullptr;
};

TEST_F(OptionsTest, ShowsTheProfileAndAppliesAsTheControlsMove) {
    open("Options");
    EXPECT_FLOAT_EQ(dynamic_cast<KC_BASESLIDER*>(manager.findWindow("Options")->gui().find(9))->value(), 0.3f);
    EXPECT_FLOAT_EQ(dynamic_cast<KC_BASESLIDER*>(manager.findWindow("Options")->gui().find(10))->value(), 0.8f);
    EXPECT_TRUE(checkedBox(8));
    EXPECT_FALSE(checkedBox(7));

    slide(10, 0.25f);
    EXPECT_FLOAT_EQ(player->musicVolume, 0.25f) << "the music follows the slider while it moves";
    // Moving the slider applies the volume at once and posts the matching event.
    EXPECT_EQ(game.dispatch(), std::vector<int>{gcGameEvent::MUSIC_VOLUME_CHANGED});
    clickOn("Options", gcWindow_Options::FULLSCREEN);
    EXPECT_TRUE(game.settings.value("fullscreen").asBool);
    clickOn("Options", gcWindow_Options::CURSOR);
    EXPECT_FALSE(player->gameCursor);
    // The events come out in the order the controls were changed.
    EXPECT_EQ(game.dispatch(), (std::vector<int>{gcGameEvent::FULLSCREEN_CHANGED, gcGameEvent::CURSOR_CHANGED}));

    // OK keeps the changes and writes the profile file.
    clickOn("Options", gcWindow_Options::OK);
    EXPECT_FALSE(shown("Options"));
    EXPECT_NE(save_.read("players.xml").find("anna"), std::string::npos) << "OK saves";
}

TEST_F(OptionsTest, CancelPutsEverythingBackAndAppliesIt) {
    open("Options");
    slide(9, 0.9f);
    slide(10, 0.1f);
    clickOn("Options", gcWindow_Options::FULLSCREEN);
    clickOn("Options", gcWindow_Options::CURSOR);
    game.dispatch();

    // Cancel puts back the values read when the window opened and posts all four events, so every
    // setting is applied again.
    key(VK_ESCAPE);
    EXPECT_FALSE(shown("Options")) << "Escape cancels";
    EXPECT_FLOAT_EQ(player->soundVolume, 0.3f);
    EXPECT_FLOAT_EQ(player->musicVolume, 0.8f);
    EXPECT_TRUE(player->gameCursor);
    EXPECT_FALSE(game.settings.value("fullscreen").asBool);
    EXPECT_EQ(game.dispatch(), (std::vector<int>{gcGameEvent::SOUND_VOLUME_CHANGED, gcGameEvent::MUSIC_VOLUME_CHANGED,
                                                 gcGameEvent::FULLSCREEN_CHANGED, gcGameEvent::CURSOR_CHANGED}));
}

TEST_F(OptionsTest, HidesFullScreenOnASmallDesktopAndLeadsToHelp) {
    engineState().desktopWidth = 800;
    engineState().desktopHeight = 600;
    open("Options");
    // On an 800 by 600 desktop the full-screen box is hidden.
    EXPECT_FALSE(manager.findWindow("Options")->gui().find(gcWindow_Options::FULLSCREEN)->visible);
    EXPECT_EQ(tabOrder(4), (std::vector<int>{9, 10, 8, 3})) << "the hidden box takes no focus";
    // Four more Tabs go on from button 3 round to slider 9, the sound volume. Right then raises it
    // by one step of 0.05, from 0.3 to 0.35.
    for (int i = 0; i < 4; ++i) key(VK_TAB);
    key(VK_RIGHT);
    EXPECT_FLOAT_EQ(player->soundVolume, 0.35f) << "the sound slider by keyboard, applied at once";
    // Help replaces Options instead of opening on top of it.
    clickOn("Options", gcWindow_Options::HELP);
    EXPECT_FALSE(shown("Options"));
    EXPECT_TRUE(shown("Help"));
}

// ---- help

TEST_F(MenuScreensTest, HelpSetsLeadToEachOtherAndTheSolvingSetStartsTheTutorial) {
    const std::string settings =
        "<settings><param key=\"gui_solving\" value=\"11\"/><param key=\"gui_gameplay\" "
        "value=\"12\"/><param key=\"gui_close\" value=\"2\"/></settings>";
    const std::string gui = "<GUI>" + button(11, 300, 600) + button(12, 500, 600) + button(2, 700, 600) + "</GUI>";
    make("TWindow_HelpEx", "Help", gui + settings, "_modal=\"1\"");
    make("TWindow_HelpEx", "Help_Solving",
         "<GUI>" + button(2, 500, 600) + "</GUI><settings><param key=\"gui_back\" value=\"2\"/></settings>",
         "_modal=\"1\" _layer=\"1\"");
    plain("Help_Gameplay", "_modal=\"1\"");
    plain("Options", "_modal=\"1\"");
    plain("Title");
    open("Title");

    struct Step {
        std::string from;
        int id;
        const char* opened;
    };
    for (const Step& s : {Step{"Help", 12, "Help_Gameplay"}, Step{"Help", 2, "Options"},
                          Step{"Help", 11, "Help_Solving"}, Step{"Help_Solving", 2, "Help"}}) {
        open(s.from);
        clickOn(s.from, s.id);
        EXPECT_FALSE(shown(s.from)) << s.from << " " << s.id;
        EXPECT_TRUE(shown(s.opened)) << s.from << " " << s.id;
        manager.closeWindow(s.opened);
        steps(2);
    }

    open("Help_Solving");
    // Escape on the solving help works as its back command.
    key(VK_ESCAPE);
    EXPECT_TRUE(shown("Help")) << "Escape goes back";
    manager.closeWindow("Help");
    steps(2);
    open("Help_Solving");
    // Choosing an item with no item given is enough to start the tutorial. It changes the screen
    // and closes both the solving help and the title.
    dynamic_cast<gcWindow_HelpEx&>(*manager.findWindow("Help_Solving")).itemChosen(nullptr);
    steps(4);
    EXPECT_EQ(game.calls, std::vector<std::string>{screenCall(gcScreen::TUTORIAL)});
    EXPECT_FALSE(shown("Help_Solving"));
    EXPECT_FALSE(shown("Title"));
}

}  // namespace
}  // namespace nonograms
