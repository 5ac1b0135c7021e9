// The play scene's controls: the hint button and its count, the store button
// in its place, the pause button, the reset drop zone, the fill / cross
// switch, and the five together as the scene loads and blocks them.
#include "PlayViewFixture.h"

#include "engine/core/KCListenerList.h"
#include "engine/frame/KEngineGlobals.h"
#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcControl_ButtonHint.h"
#include "game/gameplay/gcControl_ButtonPause.h"
#include "game/gameplay/gcControl_ButtonResetSelection.h"
#include "game/gameplay/gcControl_ButtonStore.h"
#include "game/gameplay/gcControl_CheckMode.h"
#include "game/gameplay/gcGameplayControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nonograms::viewtest {
namespace {

using namespace KAD;

// Records each action code the controls pass to their delegates, in arrival order, so a test can
// compare the whole sequence; an empty list means no action reached the delegate.
struct ActionLog : gcControl_Delegate {
    void onControlAction(int code) override { codes.push_back(code); }
    std::vector<int> codes;
};

class ControlsTest : public PlayViewTest {
protected:
    ControlsTest() {
        // The sizes matter to the clicks below: the hint button's 50 by 50 texture, placed by its
        // upper left corner at (10, 10), spans 10 to 60, so (30, 30) lands on it and (5, 5)
        // misses.
        for (auto [name, w, h] : {std::tuple{"badge", 20, 20},
                                  {"hintbtn", 50, 50},
                                  {"storebtn", 250, 50},
                                  {"pausebtn", 250, 50},
                                  {"zone", 40, 40},
                                  {"cb", 160, 32}})
            textures.define(name, w, h);
        // At 0.05 s per update, the twenty updates of settle make up the second it promises.
        gFrameDelta = 0.05f;
    }

    // Loads a control from its file text, shows it and hears its actions.
    template <class T>
    void make(T& control, const std::string& xml) {
        pugi::xml_document document;
        // A failed ASSERT inside this helper returns only from make, not from the calling test, so
        // the test goes on with an unloaded control; problem() is streamed to say why the load
        // failed.
        ASSERT_TRUE(control.load(parse(document, xml))) << control.problem();
        control.addDelegate(&log);
        control.controlShow();
        // Added to events so game events raised through notifyAll, such as a selection start,
        // reach the control.
        events.add(&control);
    }
    // Lets a second of updates pass.
    void settle(gcControl_Base& control) {
        for (int i = 0; i < 20; ++i) control.controlUpdate();
    }
    // Moves the pointer onto the point first, then presses and releases with the key state set
    // before each handler runs. Returns the press result when nonzero, else the release result, so
    // a control that acts on either half reports kUsed and 0 means neither half was taken.
    int click(gcControl_Base& control, int x, int y, int button = VK_LBUTTON) {
        pointTo(x, y);
        control.onPointerMove();
        step();
        pressKey(input, button);
        const int pressed = control.onPointerPress(button);
        step();
        releaseKey(input, button);
        const int released = control.onPointerRelease(button);
        return pressed != 0 ? pressed : released;
    }
    // Draws the control once and counts the recorded quads with that texture: 0 means it was not
    // drawn, 1 that its single sprite was.
    int textureQuads(const gcControl_Base& control, const std::string& name) {
        control.controlDraw();
        return static_cast<int>(drawnWith(drawn(), name).size());
    }

    ActionLog log;
    KCListenerList events;
};

const char* const HINT = R"(<hint_button speed="1000" delay="0" slide="100 0">
  <hint fntName="body" fntColor="255 0 0 0" fntHotSpot="HS_MID" TEXTURE="badge"><POS>60 10</POS>
    <ANIMATION grid="1 1" frames="1" fps="1"/></hint>
  <button_sprite TEXTURE="hintbtn"><HOT_SPOT>HS_UL</HOT_SPOT><POS>10 10</POS></button_sprite>
</hint_button>)";

// The store button sits at (35, 35) and is clicked there.
const char* const STORE = R"(<store_button speed="1000" delay="0" slide="100 0">
  <BUTTON5 ID="1" TEXTURE="storebtn"><POSITION>35 35</POSITION></BUTTON5>
</store_button>)";

TEST_F(ControlsTest, WithoutHintsTheHintButtonIsHiddenAndDeaf) {
    gcControl_ButtonHint hint;
    make(hint, HINT);
    // Count 0 hides the button, and a click at (30, 30), inside its area, does nothing; refilled
    // to 4 and settled, it is drawn again.
    hint.setCount(0);
    settle(hint);
    EXPECT_EQ(textureQuads(hint, "hintbtn"), 0);
    EXPECT_EQ(click(hint, 30, 30), 0);
    hint.setCount(4);
    settle(hint);
    EXPECT_EQ(textureQuads(hint, "hintbtn"), 1) << "a refill brings it back";
}

// A left click slides the button away; once it is gone the scene is asked
// for the hint and the button takes clicks again.
TEST_F(ControlsTest, AHintIsAskedForOnceTheButtonHasSlidAwayAndOnlyByTheLeftButton) {
    gcControl_ButtonHint hint;
    make(hint, HINT);
    hint.setCount(2);
    settle(hint);
    // The right button on the button itself is ignored.
    EXPECT_EQ(click(hint, 30, 30, VK_RBUTTON), 0);
    EXPECT_EQ(click(hint, 5, 5), 0) << "beside the button";
    // The press is used at once, but the action waits for the slide to end.
    EXPECT_EQ(click(hint, 30, 30), gcControl_Base::kUsed);
    EXPECT_TRUE(hint.blocked());
    // While blocked a second click is refused, so one press yields one hint.
    EXPECT_EQ(click(hint, 30, 30), 0) << "one hint at a time";
    EXPECT_TRUE(log.codes.empty()) << "still sliding";
    // A second of updates finishes the slide; only then is HINT delivered, once, and the block
    // lifted.
    settle(hint);
    EXPECT_EQ(log.codes, (std::vector<int>{gcControlAction::HINT}));
    EXPECT_FALSE(hint.blocked());
    EXPECT_EQ(hint.slide().away(), 0.0f) << "back, as two hints are left";
}

// The count is written with the font: one glyph per digit, however large.
TEST_F(ControlsTest, TheHintCountShowsEveryNumber) {
    gcControl_ButtonHint hint;
    make(hint, HINT);
    const KS_TEXTURE* page = fonts.find("body")->page();
    // Only quads on the font's page are counted: 3 gives 1, 12 and 27 give 2, 125 gives 3.
    for (auto [count, digits] : {std::pair{3, 1}, {12, 2}, {27, 2}, {125, 3}}) {
        hint.setCount(count);
        settle(hint);
        hint.controlDraw();
        const std::vector<Quad> quads = drawn();
        EXPECT_EQ(std::count_if(quads.begin(), quads.end(), [page](const Quad& q) { return q.texture == page; }),
                  digits)
            << count;
    }
}

TEST_F(ControlsTest, TheStoreButtonStandsInWhileNoHintsAreLeftAndOpensTheShop) {
    gcControl_ButtonStore store;
    make(store, STORE);
    // The reverse of the hint button: count 3 hides it and refuses the click at (35, 35); count 0
    // shows it, and a click opens the Shop screen, recorded in game.opened.
    store.setCount(3);
    settle(store);
    EXPECT_EQ(textureQuads(store, "storebtn"), 0);
    EXPECT_EQ(click(store, 35, 35), 0);
    store.setCount(0);
    settle(store);
    EXPECT_EQ(textureQuads(store, "storebtn"), 1);
    EXPECT_EQ(click(store, 35, 35), gcControl_Base::kUsed);
    EXPECT_EQ(game.opened, (std::vector<std::string>{"Shop"}));
    // Blocked, the shown button refuses the click and opens nothing more, leaving one entry in
    // game.opened.
    store.setBlocked(true);
    EXPECT_EQ(click(store, 35, 35), 0);
    EXPECT_EQ(game.opened.size(), 1u);
}

TEST_F(ControlsTest, ThePauseButtonOpensTheLevelMenu) {
    gcControl_ButtonPause pause;
    make(pause,
         R"(<pause_button><BUTTON5 ID="1" TEXTURE="pausebtn"><POSITION>100 100</POSITION></BUTTON5></pause_button>)");
    // (300, 300) misses the button at (100, 100); a click there opens GP_Menu.
    EXPECT_EQ(click(pause, 300, 300), 0);
    EXPECT_EQ(click(pause, 100, 100), gcControl_Base::kUsed);
    EXPECT_EQ(game.opened, (std::vector<std::string>{"GP_Menu"}));
}

class ResetZoneTest : public ControlsTest {
protected:
    ResetZoneTest() {
        // The zone is a 40 by 40 sprite placed by its upper left corner at (200, 200), covering
        // 200 to 240 on both axes: (210, 210) and (220, 220) are on it, (400, 400) is not.
        make(zone, R"(<reset_selection time="0" begin_color="255 1 1 1" mid_color="255 2 2 2" end_color="255 3 3 3">
          <sprite TEXTURE="zone"><HOT_SPOT>HS_UL</HOT_SPOT><POS>200 200</POS>
            <ANIMATION grid="1 1" frames="1" fps="1"/></sprite></reset_selection>)");
    }
    // A first selected cell arms the zone; the cell's address travels with the event.
    void selectionStarts() { events.notifyAll(gcGameEvent::SELECTION_FIRST_CELL, &cell, GEElement::FILL); }
    // Moves and releases without a press, as a drag that began on the field and ends over the
    // zone.
    int releaseAt(int x, int y) {
        pointTo(x, y);
        zone.onPointerMove();
        return zone.onPointerRelease(VK_LBUTTON);
    }

    gcControl_ButtonResetSelection zone;
    gcElement cell;
};

TEST_F(ResetZoneTest, ASelectionReleasedOnTheZoneIsDroppedAndOneReleasedElsewhereIsNot) {
    selectionStarts();
    EXPECT_TRUE(zone.armed());
    // Armed and released on the zone, the release is used, RESET_SELECTION is sent once, and the
    // zone disarms and loses focus.
    EXPECT_EQ(releaseAt(210, 210), gcControl_Base::kUsed);
    EXPECT_EQ(log.codes, (std::vector<int>{gcControlAction::RESET_SELECTION}));
    EXPECT_FALSE(zone.armed() || zone.focused());

    selectionStarts();
    // Passing over the zone focuses it, but releasing at (400, 400) returns 0, adds no action and
    // still disarms it, so the next selection starts clean; nothing is opened either.
    pointTo(220, 220);
    zone.onPointerMove();
    EXPECT_TRUE(zone.focused()) << "crossing the zone on the way";
    EXPECT_EQ(releaseAt(400, 400), 0) << "applied where it was released";
    EXPECT_EQ(log.codes.size(), 1u);
    EXPECT_FALSE(zone.armed());
    EXPECT_TRUE(game.opened.empty());
}

TEST_F(ResetZoneTest, ClickedWithoutASelectionItExplainsItselfAndItsMessagesWork) {
    // Unarmed, a release on the zone opens GP_FeedBack_Reset instead of sending an action.
    EXPECT_EQ(releaseAt(210, 210), gcControl_Base::kUsed);
    EXPECT_EQ(game.opened, (std::vector<std::string>{"GP_FeedBack_Reset"}));
    EXPECT_TRUE(log.codes.empty());
    // Messages name their control first; this one sets focus.
    zone.onControlMessage({"reset_selection", "focus", "true"});
    EXPECT_TRUE(zone.focused());
    // Addressed to hint, so the zone ignores it.
    zone.onControlMessage({"hint", "reset"});
    EXPECT_TRUE(log.codes.empty()) << "another control's message";
    // A reset message sends RESET_SELECTION as a drop would and clears focus.
    zone.onControlMessage({"reset_selection", "reset"});
    EXPECT_EQ(log.codes, (std::vector<int>{gcControlAction::RESET_SELECTION}));
    EXPECT_FALSE(zone.focused());
}

TEST_F(ControlsTest, AZoneWithoutAPictureIsOffButDamagedNumbersAreRefused) {
    gcControl_ButtonResetSelection zone;
    // Without a sprite the zone still loads but is disabled and takes no release.
    make(zone, R"(<reset_selection time="0.2" begin_color="1 1 1 1" mid_color="1 1 1 1" end_color="1 1 1 1"/>)");
    EXPECT_FALSE(zone.enabled());
    EXPECT_EQ(zone.onPointerRelease(VK_LBUTTON), 0);
    pugi::xml_document document;
    // Refused: a nan time, a colour of three numbers instead of four, and a component of 999; each
    // problem names gameplay.reset_selection.
    for (const char* bad : {R"(<r time="nan" begin_color="1 1 1 1" mid_color="1 1 1 1" end_color="1 1 1 1"/>)",
                            R"(<r time="0.2" begin_color="1 1 1" mid_color="1 1 1 1" end_color="1 1 1 1"/>)",
                            R"(<r time="0.2" begin_color="1 1 1 1" mid_color="1 1 1 999" end_color="1 1 1 1"/>)"}) {
        gcControl_ButtonResetSelection damaged;
        EXPECT_FALSE(damaged.load(parse(document, bad))) << bad;
        EXPECT_NE(damaged.problem().find("gameplay.reset_selection"), std::string::npos) << damaged.problem();
    }
}

// A control placed by a damaged transform would be drawn nowhere useful or
// not at all: its file is refused.
TEST_F(ControlsTest, AControlFileWithADamagedTransformIsRefused) {
    pugi::xml_document document;
    // The good transform has twelve finite numbers; the refused ones have eleven, a first value of
    // 1e9, a 0 where the good one has 1 in tenth place, and an inf. Each refusal's problem names
    // TRANSFORM.
    for (const char* transform : {"0 0 0 0 0 0 0 0 0 1 1", "1e9 0 0 0 0 0 0 0 0 1 1 1", "0 0 0 0 0 0 0 0 0 0 0 1",
                                  "0 0 0 0 0 0 0 0 inf 1 1 1"}) {
        gcControl_ButtonPause pause;
        const std::string xml = std::string("<pause_button><TRANSFORM>") + transform +
                                R"(</TRANSFORM><BUTTON5 ID="1" TEXTURE="pausebtn"/></pause_button>)";
        EXPECT_FALSE(pause.load(parse(document, xml))) << transform;
        EXPECT_NE(pause.problem().find("TRANSFORM"), std::string::npos) << pause.problem();
    }
    gcControl_ButtonPause pause;
    // The root is named p here and still loads, so its tag name is not what the load checks.
    EXPECT_TRUE(pause.load(parse(document, R"(<p><TRANSFORM>5 5 0 0 0 0 0 0 0 1 1 1</TRANSFORM>
        <BUTTON5 ID="1" TEXTURE="pausebtn"/></p>)")))
        << pause.problem();
}

TEST_F(ControlsTest, TheSwitchStartsInFillModeAndToggles) {
    gcControl_CheckMode mode;
    make(mode, R"(<GUI><CHECKBOX ID="1" TEXTURE="cb"><POSITION>300 300</POSITION></CHECKBOX></GUI>)");
    EXPECT_TRUE(mode.isFillMode());
    // A click on the checkbox at (300, 300) switches to cross mode and sends CHECK_MODE.
    EXPECT_EQ(click(mode, 300, 300), gcControl_Base::kUsed);
    EXPECT_FALSE(mode.isFillMode());
    EXPECT_EQ(log.codes, (std::vector<int>{gcControlAction::CHECK_MODE}));
    // The message with true sets fill mode back and also sends CHECK_MODE, so the log holds two
    // codes.
    mode.onControlMessage({"check_mode", "tool", "true"});
    EXPECT_TRUE(mode.isFillMode());
    EXPECT_EQ(log.codes.size(), 2u);
    EXPECT_EQ(click(mode, 500, 500), 0);
    pugi::xml_document document;
    gcControl_CheckMode plain;
    // A file with a BUTTON5 but no CHECKBOX is refused.
    EXPECT_FALSE(plain.load(parse(document, R"(<GUI><BUTTON5 ID="1" TEXTURE="cb"/></GUI>)")));
}

// The five as the scene has them, from the game's own files.
class ControlSetTest : public ControlsTest {
protected:
    ControlSetTest() {
        pugi::xml_document* files = cache.acquireXml("data/share/main/other gameplay.xml");
        // EXPECT rather than ASSERT, with the null check after it, lets the tests still run and
        // fail on their own asserts; the document is released once game.files has loaded from its
        // root.
        EXPECT_NE(files, nullptr);
        if (files != nullptr) {
            game.files.load(files->document_element());
            cache.release(files);
        }
    }
};

TEST_F(ControlSetTest, TheGamesFilesLoadAndAMissingOneIsNamed) {
    gcGameplayControls controls;
    // Loads the five controls from the paths in game.files; a fresh set starts in fill mode.
    ASSERT_TRUE(controls.load(game.files)) << controls.problem();
    EXPECT_TRUE(controls.isFillMode());
    // A copy, so game.files keeps its good paths; pointing pause_button at a file that does not
    // load fails the whole set and names gameplay.pause_button.
    KCPropertyMap files = game.files;
    files.setString("pause_button", "data/share/boot nothing.xml");
    gcGameplayControls broken;
    EXPECT_FALSE(broken.load(files));
    EXPECT_NE(broken.problem().find("gameplay.pause_button"), std::string::npos) << broken.problem();
}

TEST_F(ControlSetTest, BlockingReachesAllFiveAndALevelStartLiftsIt) {
    gcGameplayControls controls;
    ASSERT_TRUE(controls.load(game.files)) << controls.problem();
    controls.listenTo(events);
    // A message without a control name blocks all five, keys 0 to 4.
    controls.receiveMessage({"is_block", "true"});
    for (int key = 0; key < 5; ++key) EXPECT_TRUE(controls.control(key)->blocked()) << key;
    // Through listenTo, LEVEL_STARTED on events unblocks them all.
    events.notifyAll(gcGameEvent::LEVEL_STARTED);
    for (int key = 0; key < 5; ++key) EXPECT_FALSE(controls.control(key)->blocked()) << key;
    // With a control name first, only that control is blocked or hidden.
    controls.receiveMessage({"pause", "is_block", "true"});
    EXPECT_TRUE(controls.control(gcGameplayControls::PAUSE)->blocked());
    EXPECT_FALSE(controls.control(gcGameplayControls::HINT)->blocked());
    controls.receiveMessage({"hint", "visible", "false"});
    EXPECT_FALSE(controls.control(gcGameplayControls::HINT)->visible());
}

}  // namespace
}  // namespace nonograms::viewtest
