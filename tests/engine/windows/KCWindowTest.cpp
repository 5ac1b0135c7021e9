/*
 * Drives single windows read from inline XML, without a manager, in fixed 0.125 s steps, and
 * checks where the show and hide timelines place them. It also checks how attributes and child
 * elements are read, the order of the reading, show and hide hooks, callbacks, the deferred
 * release of textures, counting of seconds, window bots, and mouse input during and after a
 * transition. Each test builds its window with readWindow or read, advances it with steps(window,
 * n), then reads back the transform, alpha and state flags. Hiding cases first run a full show, so
 * every hide starts from rest.
 */
#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace KAD::test {
namespace {

// Where a window is after a number of steps of a show or a hide. With the
// bot timing (a start, then one tick per step) a 0.5 s slide is halfway
// after 3 steps and done after 5.
struct TimelineCase {
    // Also the source of the gtest case name, with every non-alphanumeric character stripped, so
    // each entry needs a name that stays distinct after stripping.
    const char* what;
    // Spliced raw into the opening window tag, so it must be a list of XML attributes.
    const char* attributes;
    bool hiding;  // shown fully first, then hidden
    // Updates run after show(), or after hide() in hiding cases; 0 checks the state that the call
    // itself sets.
    int steps;
    // Expected position in screen pixels, where the default resting place is 512, 384, and the
    // expected alpha of button 1.
    float x, y, alpha;
    // closed() is expected to be the inverse of visible.
    bool inTransition, visible;
};

// Worked default: the slide runs from y -384 to 384, and after 3 steps 0.25 of its 0.5 s have run,
// so y = -384 + 0.5 × 768 = 0. A hide goes on from 384 towards 1152, so it is at 768 halfway.
// Sideways slides span 1024: left enters from 1536 and right from -512. With _delayShow 0.25 the
// slide is expected halfway only after 4 steps, which is 0.375 s.
const TimelineCase kTimelines[] = {
    // Default: slide down from above the centre, leave downwards.
    {"down, start", R"(_name="w")", false, 0, 512, -384, 1, true, true},
    {"down, halfway", R"(_name="w")", false, 3, 512, 0, 1, true, true},
    {"down, shown", R"(_name="w")", false, 5, 512, 384, 1, false, true},
    {"down, hide halfway", R"(_name="w")", true, 3, 512, 768, 1, true, true},
    {"down, hidden: back at the show start", R"(_name="w")", true, 5, 512, -384, 1, false, false},
    {"up, start", R"(_typeOpen="SH_MOVE_UP" _typeClose="SH_MOVE_UP")", false, 0, 512, 1152, 1, true, true},
    {"up, hide halfway", R"(_typeOpen="SH_MOVE_UP" _typeClose="SH_MOVE_UP")", true, 3, 512, 0, 1, true, true},
    {"left, halfway", R"(_typeOpen="SH_MOVE_LEFT" _typeClose="SH_MOVE_LEFT")", false, 3, 1024, 384, 1, true, true},
    {"left, hide halfway", R"(_typeOpen="SH_MOVE_LEFT" _typeClose="SH_MOVE_LEFT")", true, 3, 0, 384, 1, true, true},
    {"right, start", R"(_typeOpen="SH_MOVE_RIGHT" _typeClose="SH_MOVE_RIGHT")", false, 0, -512, 384, 1, true, true},
    {"right, hide halfway", R"(_typeOpen="SH_MOVE_RIGHT" _typeClose="SH_MOVE_RIGHT")", true, 3, 1024, 384, 1, true,
     true},
    // Pixel mode has no fractions: the slide starts and ends at pixel (0, 0).
    {"pixels, start", R"(_typePos="POS_IN_PIX" _position="100 200")", false, 0, 0, 0, 1, true, true},
    {"pixels, halfway", R"(_typePos="POS_IN_PIX" _position="100 200")", false, 3, 50, 100, 1, true, true},
    {"pixels, shown", R"(_typePos="POS_IN_PIX" _position="100 200")", false, 5, 100, 200, 1, false, true},
    {"pixels, hide halfway", R"(_typePos="POS_IN_PIX" _position="100 200")", true, 3, 50, 100, 1, true, true},
    // Fractions of the screen: a quarter across, slid in from three quarters.
    {"fractions, left, start", R"(_typePos="X" _position="0.25 0.5" _typeOpen="SH_MOVE_LEFT")", false, 0, 768, 384, 1,
     true, true},
    {"fractions, left, halfway", R"(_typePos="X" _position="0.25 0.5" _typeOpen="SH_MOVE_LEFT")", false, 3, 512, 384, 1,
     true, true},
    {"fade, start", R"(_typeOpen="SH_FADE" _typeClose="SH_FADE")", false, 0, 512, 384, 0, true, true},
    {"fade, halfway", R"(_typeOpen="SH_FADE" _typeClose="SH_FADE")", false, 3, 512, 384, 0.5f, true, true},
    {"fade, shown", R"(_typeOpen="SH_FADE" _typeClose="SH_FADE")", false, 5, 512, 384, 1, false, true},
    {"fade, hide halfway", R"(_typeOpen="SH_FADE" _typeClose="SH_FADE")", true, 3, 512, 384, 0.5f, true, true},
    // Faded out, yet opaque again for a later show of any type.
    {"fade, hidden", R"(_typeOpen="SH_FADE" _typeClose="SH_FADE")", true, 5, 512, 384, 1, false, false},
    // A jump parks the window off screen until its delay has run.
    {"momental, parked", R"(_typeOpen="SH_MOMENTAL" _delayShow="0.25")", false, 2, -1000, -1000, 1, true, true},
    {"momental, shown", R"(_typeOpen="SH_MOMENTAL" _delayShow="0.25")", false, 3, 512, 384, 1, false, true},
    {"momental hide, waiting", R"(_typeClose="SH_MOMENTAL" _delayHide="0.25" _timeHide="9")", true, 2, 512, 384, 1,
     true, true},
    {"momental hide, gone", R"(_typeClose="SH_MOMENTAL" _delayHide="0.25" _timeHide="9")", true, 3, 512, -384, 1, false,
     false},
    // An unknown type is a pause at the resting place.
    {"pause, running", R"(_typeOpen="SH_WAIT")", false, 3, 512, 384, 1, true, true},
    {"pause, over", R"(_typeOpen="SH_WAIT")", false, 5, 512, 384, 1, false, true},
    // A delay shifts the whole slide.
    {"delayed, not moving yet", R"(_delayShow="0.25")", false, 2, 512, -384, 1, true, true},
    {"delayed, halfway", R"(_delayShow="0.25")", false, 4, 512, 0, 1, true, true},
};

// Each kTimelines entry runs as its own test on a fresh WindowTest, with the textures and registry
// entry it sets up.
class WindowTimelineTest : public WindowTest, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(WindowTimelineTest, PlacesTheWindowOnItsTimeline) {
    const TimelineCase& c = GetParam();
    // Button 1 gives every case an element whose alpha shows the fade; the "btn" texture comes
    // from the fixture.
    auto window =
        readWindow(std::string("<window ") + c.attributes + "><GUI><BUTTON5 ID=\"1\" TEXTURE=\"btn\"/></GUI></window>");
    window->show();
    if (c.hiding) {
        // 40 steps, 5 s, far outlast any show in the table, including the 0.25 s delays.
        steps(*window, 40);
        ASSERT_FALSE(window->inTransition());
        window->hide();
    }
    // Counted from show() or from hide(), whichever ran last.
    steps(*window, c.steps);
    EXPECT_FLOAT_EQ(window->transform().position.x, c.x);
    EXPECT_FLOAT_EQ(window->transform().position.y, c.y);
    // A fade drives the alpha of the GUI elements; the slides leave it at 1.
    EXPECT_FLOAT_EQ(window->gui().find(1)->alpha, c.alpha);
    EXPECT_EQ(window->inTransition(), c.inTransition);
    EXPECT_EQ(window->visible(), c.visible);
    EXPECT_EQ(window->closed(), !c.visible);
}

// gtest accepts only letters, digits and underscores in names, so the lambda keeps just the
// alphanumerics, e.g. "down, hide halfway" becomes downhidehalfway.
INSTANTIATE_TEST_SUITE_P(Transitions, WindowTimelineTest, ::testing::ValuesIn(kTimelines),
                         [](const ::testing::TestParamInfo<TimelineCase>& param) {
                             std::string name;
                             for (const char* p = param.param.what; *p != '\0'; ++p) {
                                 // The cast keeps std::isalnum defined for chars with the high bit
                                 // set.
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             }
                             return name;
                         });

// How attributes read, including damaged values.
struct AttributeCase {
    const char* attributes;
    // Expected seconds after reading; 0.5 is the default for both times and 0 for both delays.
    float timeShow, timeHide, delayShow, delayHide;
    bool modal;
    // Expected layer; _layer is preferred over layer when both are given.
    std::uint32_t layer;
};

// Damaged values are clamped or dropped. A negative time or delay reads as 0, a delay of 1e30 is
// capped at 3600, "nan" and non-numeric text read as 0, and a negative layer reads as 0. _modal is
// true for "Yes" and "true" and false for "0" and for empty text.
const AttributeCase kAttributes[] = {
    {"", 0.5f, 0.5f, 0, 0, false, 0},
    // The show time sets both; the hide time, read second, wins.
    {R"(_timeShow="1.0")", 1.0f, 1.0f, 0, 0, false, 0},
    {R"(_timeHide="2" _timeShow="1.0")", 1.0f, 2.0f, 0, 0, false, 0},
    // A jump ignores the time of its side.
    {R"(_typeOpen="SH_MOMENTAL" _timeShow="2")", 0.5f, 0.5f, 0, 0, false, 0},
    {R"(_typeClose="SH_MOMENTAL" _timeHide="2")", 0.5f, 0.5f, 0, 0, false, 0},
    // Negative, absurd and non-numeric times.
    {R"(_timeShow="-3" _delayShow="-1" _delayHide="1e30")", 0, 0, 0, 3600, false, 0},
    {R"(_timeShow="nan" _timeHide="abc")", 0, 0, 0, 0, false, 0},
    {R"(_modal="Yes")", 0.5f, 0.5f, 0, 0, true, 0},
    {R"(_modal="true")", 0.5f, 0.5f, 0, 0, true, 0},
    {R"(_modal="0")", 0.5f, 0.5f, 0, 0, false, 0},
    {R"(_modal="")", 0.5f, 0.5f, 0, 0, false, 0},
    {R"(_layer="3" layer="9")", 0.5f, 0.5f, 0, 0, false, 3},
    {R"(layer="9")", 0.5f, 0.5f, 0, 0, false, 9},
    {R"(layer="-5")", 0.5f, 0.5f, 0, 0, false, 0},
};

class WindowAttributeTest : public WindowTest, public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(WindowAttributeTest, ReadsTimesModalityAndLayer) {
    const AttributeCase& c = GetParam();
    // A self-closing element, so only attributes are read.
    auto window = readWindow(std::string("<window ") + c.attributes + "/>");
    EXPECT_FLOAT_EQ(window->timeShow(), c.timeShow);
    EXPECT_FLOAT_EQ(window->timeHide(), c.timeHide);
    EXPECT_FLOAT_EQ(window->delayShow(), c.delayShow);
    EXPECT_FLOAT_EQ(window->delayHide(), c.delayHide);
    EXPECT_EQ(window->modal(), c.modal);
    EXPECT_EQ(window->layer(), c.layer);
}

// With no name generator, the cases are named by their index.
INSTANTIATE_TEST_SUITE_P(Attributes, WindowAttributeTest, ::testing::ValuesIn(kAttributes));

TEST_F(WindowTest, ReadsChildrenInOrderAndDefaultsWithoutThem) {
    // With no attributes and no children, the window takes the default name and SH_MOVE_DOWN for
    // both sides, and has no GUI elements and no background.
    auto bare = readWindow("<window/>");
    EXPECT_EQ(bare->name(), "gWidnow");
    EXPECT_EQ(bare->typeOpen(), SH_MOVE_DOWN);
    EXPECT_EQ(bare->typeClose(), SH_MOVE_DOWN);
    EXPECT_TRUE(bare->gui().root().children().empty());
    EXPECT_EQ(bare->background(), nullptr);

    // The unknown _typeClose falls back to SH_PAUSE. The non-bot child <other/> still counts as a
    // second bot description, and the sounds map element ids to sound names.
    auto window = readWindow(R"(<window _name="menu" _typeOpen="SH_FADE" _typeClose="SOMETHING">
        <GUI><BUTTON5 ID="1" TEXTURE="btn"/></GUI>
        <background START_COLOR="0 0 0 0" END_COLOR="128 0 0 0" SIZE="1024 768">shade</background>
        <bots><bot><param key="type" value="show"/><param key="gui" value="1"/></bot><other/></bots>
        <sounds><item id="1" sound="click"/><item id="7" sound="other"/></sounds>
    </window>)");
    EXPECT_EQ(window->name(), "menu");
    EXPECT_EQ(window->typeOpen(), SH_FADE);
    EXPECT_EQ(window->typeClose(), SH_PAUSE);
    ASSERT_NE(window->gui().find(1), nullptr);
    // The GUI root is parented to the window's transform, so the elements move with the slide.
    EXPECT_EQ(window->gui().root().transform.parent, &window->transform());
    ASSERT_NE(window->background(), nullptr);
    // Before any show the background holds its START_COLOR.
    EXPECT_EQ(window->background()->vertices[0].diffuse, 0x00000000u);
    // x 512 is half the 1024 SIZE width.
    EXPECT_FLOAT_EQ(window->background()->transform->position.x, 512.0f);
    EXPECT_FLOAT_EQ(window->background()->width(), 1024.0f);
    ASSERT_EQ(window->botDescriptions().size(), 2u);
    EXPECT_EQ(window->botDescriptions()[0].value("type").asString, "show");
    EXPECT_EQ(window->sounds().at(1), "click");
    EXPECT_EQ(window->sounds().at(7), "other");
}

// The hooks of reading come in order; "settings" wins over "SETTINGS",
// which serves when the other is missing.
TEST_F(WindowTest, ReadingHooksSeeTheElementTheGuiAndTheSettings) {
    struct Case {
        const char* children;
        // The hook names in the order the window's reading calls them.
        std::vector<std::string> log;
    } cases[] = {
        {"", {"attributes", "no gui"}},
        {R"(<SETTINGS from="upper"/><GUI/>)", {"attributes", "gui", "settings upper"}},
        {R"(<SETTINGS from="upper"/><settings from="lower"/>)", {"attributes", "no gui", "settings lower"}},
    };
    for (const Case& c : cases) {
        auto window = readWindow(std::string("<window>") + c.children + "</window>");
        // The streamed children name the failing case.
        EXPECT_EQ(window->log, c.log) << c.children;
    }
}

TEST_F(WindowTest, BackgroundFadesToItsEndColourDuringTheShowAndBackDuringTheHide) {
    auto window = readWindow(R"(<window _typeOpen="SH_FADE" _typeClose="SH_FADE">
        <background START_COLOR="0 0 0 0" END_COLOR="128 0 0 0">shade</background></window>)");
    window->loadResources();
    window->show();
    // 6 steps outlast the 0.5 s fade, which ends after 5, so the first vertex holds END_COLOR "128
    // 0 0 0", read as 0x80000000.
    steps(*window, 6);
    EXPECT_EQ(window->background()->vertices[0].diffuse, 0x80000000u);
    window->hide();
    // The hide fades the background back to its START_COLOR.
    steps(*window, 6);
    EXPECT_EQ(window->background()->vertices[0].diffuse, 0x00000000u);
}

// The hooks come in their order, the show starts again from its start, and
// a second show or hide does nothing.
TEST_F(WindowTest, ShowAndHideRunTheirHooksOnceEachInOrder) {
    auto window = readWindow(R"(<window _name="w"/>)");
    std::vector<std::string> callbacks;
    // Its member functions are bound as object-and-method callbacks; the result of hideStarted
    // takes the place of the hook's result.
    struct Follower {
        std::vector<std::string>* out;
        void shown(KCWindow*) { out->push_back("cb shown"); }
        int hideStarted(KCWindow*) {
            out->push_back("cb hideStarted");
            return 42;
        }
        void hidden(KCWindow*) { out->push_back("cb hidden"); }
    } follower{&callbacks};
    window->callbacks.showFinished = {&follower, &Follower::shown};
    window->callbacks.hidden = {&follower, &Follower::hidden};

    window->show();
    // A second show during the show is ignored, so the log has one beforeShow and one showStarted.
    window->show();
    steps(*window, 5);
    // LoggingWindow::onHideStarted returns 7, and with no hideStarted callback bound, hide()
    // passes that on.
    EXPECT_EQ(window->hide(), 7);  // no callback: the hook's result
    window->callbacks.hideStarted = {&follower, &Follower::hideStarted};
    // Hiding again while a hide runs restarts it, so beforeHide and hideStarted are logged twice.
    EXPECT_EQ(window->hide(), 42);  // restarts the hide; the callback's result
    steps(*window, 5);
    // Once the window is closed, hide() does nothing and returns 0.
    EXPECT_EQ(window->hide(), 0);
    EXPECT_EQ(window->log,
              (std::vector<std::string>{"attributes", "no gui", "beforeShow", "showStarted", "shown", "beforeHide",
                                        "hideStarted", "beforeHide", "hideStarted", "hidden"}));
    // The first hide ran before the hideStarted callback was bound, so each callback shows up
    // once.
    EXPECT_EQ(callbacks, (std::vector<std::string>{"cb shown", "cb hideStarted", "cb hidden"}));

    window->show();
    // A show after a full hide starts again from the show start, y -384.
    EXPECT_FLOAT_EQ(window->transform().position.y, -384.0f);
    EXPECT_FALSE(window->closed());
}

// Releasing waits for the hide: the slide still draws the window's textures.
TEST_F(WindowTest, ReleaseDuringATransitionWaitsForTheEndOfTheHide) {
    auto window = readWindow(R"(<window><GUI><BUTTON5 ID="1" TEXTURE="btn"/></GUI></window>)");
    window->loadResources();
    // The second load adds no texture reference.
    window->loadResources();
    EXPECT_EQ(textures.references, 1);

    window->show();
    steps(*window, 2);
    // Asked during the show, the release is only remembered; the 10 steps finish the show and it
    // still waits.
    window->releaseResources();  // during the show: waits for a hide
    steps(*window, 10);
    EXPECT_TRUE(window->loaded());
    EXPECT_TRUE(window->releaseRequested());

    window->hide();
    // 3 steps into the 0.5 s hide, the window is still in transition.
    steps(*window, 3);
    // Asked again mid-hide, the release waits, and the texture stays referenced.
    window->releaseResources();
    EXPECT_TRUE(window->loaded());
    EXPECT_EQ(textures.references, 1);
    // 2 more steps end the hide, 5 in all. The release then runs, drops the reference and logs
    // "released".
    steps(*window, 2);
    EXPECT_FALSE(window->loaded());
    EXPECT_FALSE(window->releaseRequested());
    EXPECT_EQ(textures.references, 0);
    EXPECT_EQ(window->log.back(), "released");

    // At rest the release is immediate.
    window->loadResources();
    // With no transition running, the release frees the textures at once.
    window->releaseResources();
    EXPECT_EQ(textures.references, 0);
}

TEST_F(WindowTest, UpdateCountsSecondsAndStopsOnceClosed) {
    // Counts whole seconds of updates through onSecond. It is read directly rather than through
    // readWindow so that this subclass is the one built.
    struct Counting : LoggingWindow {
        void onSecond() override { ++seconds; }
        int seconds = 0;
    } window;
    pugi::xml_document document;
    document.load_string(R"(<window _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL"/>)");
    window.read(document.first_child());
    window.show();
    // 17 × 0.125 s = 2.125 s, so two whole seconds have passed, and onFrame has run once per
    // update.
    steps(window, 17);  // 2.125 s
    EXPECT_EQ(window.seconds, 2);
    EXPECT_EQ(window.frames, 17);
    window.hide();
    // Set here because update() is called directly, not through steps().
    gFrameDelta = kStep;
    // The first update after the hide still runs a frame and returns 2.
    EXPECT_EQ(window.update(), 2);
    EXPECT_EQ(window.update(), 0);  // the jump ended the hide in this step
    EXPECT_EQ(window.update(), 0);
    // 18: the first update after the hide counted a frame; the later updates of the closed window
    // did not.
    EXPECT_EQ(window.frames, 18);
}

TEST_F(WindowTest, WindowBotsAreBuiltFromTheirDescriptionsAtEachShow) {
    auto window = readWindow(R"(<window _typeOpen="SH_MOMENTAL">
        <GUI><BUTTON5 ID="1" TEXTURE="btn"/><BUTTON5 ID="2" TEXTURE="btn"/></GUI>
        <bots>
          <bot><param key="type" value="move"/><param key="gui" value="1"/><param key="time" value="0.5"/>
               <param key="position_begin" value="0 0 0"/><param key="position_end" value="40 80 0"/></bot>
          <bot><param key="type" value="hide"/><param key="gui" value="2|99"/><param key="time" value="0"/></bot>
          <bot><param key="type" value="animation"/><param key="gui" value="1"/></bot>
          <bot><param key="type" value="unknown"/><param key="gui" value="1"/></bot>
        </bots></window>)");
    window->show();
    // Only the move and hide bots are built; the animation and unknown types give none.
    EXPECT_EQ(window->bots().size(), 2);
    steps(*window, 3);
    // The move bot runs 0.5 s from x 0 to 40, so after 3 steps it is halfway, at x 20.
    EXPECT_FLOAT_EQ(window->gui().find(1)->transform.position.x, 20.0f);
    steps(*window, 5);
    // The hide bot with time 0 has hidden button 2; the 99 in its gui list matches no element
    // here.
    EXPECT_FALSE(window->gui().find(2)->visible);
    window->hide(true);
    steps(*window, 2);
    window->show();
    // Showing again rebuilds the bots from their descriptions, so button 1 is back at its begin x
    // of 0 and there are again two bots.
    EXPECT_FLOAT_EQ(window->gui().find(1)->transform.position.x, 0.0f);
    EXPECT_EQ(window->bots().size(), 2);
}

// A press during a transition is swallowed; a release is left for the
// windows behind. At rest a click reaches onCommand after the click sound.
TEST_F(WindowTest, InputDuringATransitionIsSwallowedOrPassedOn) {
    // SH_WAIT keeps the window at pixel 0, 0 and in transition for 0.5 s, so the button covers
    // 0..100 × 0..40 throughout.
    auto window = readWindow(R"(<window _typePos="POS_IN_PIX" _position="0 0" _typeOpen="SH_WAIT" _typeClose="SH_WAIT">
        <GUI><BUTTON5 ID="1" TEXTURE="btn"/></GUI><sounds><item id="1" sound="tick"/></sounds></window>)");
    std::vector<std::string> played;
    struct Sounds {
        std::vector<std::string>* out;
        int play(const std::string& name) {
            out->push_back(name);
            return 1;
        }
    } sounds{&played};
    // The callback receives the sound name bound to the clicked id.
    window->callbacks.clickSound = {&sounds, &Sounds::play};
    window->loadResources();
    window->show();

    pointTo(10, 10);
    EXPECT_FALSE(window->onMouseMove());
    pressLeft();
    // During the transition a press is taken but does nothing, and the release returns false so
    // the windows behind can see it.
    EXPECT_TRUE(window->onButtonDown(VK_LBUTTON));
    releaseLeft();
    EXPECT_FALSE(window->onButtonUp(VK_LBUTTON));
    EXPECT_TRUE(window->commands.empty());

    steps(*window, 5);
    ASSERT_FALSE(window->inTransition());
    window->onMouseMove();
    pressLeft();
    EXPECT_TRUE(window->onButtonDown(VK_LBUTTON));
    releaseLeft();
    // At rest the click runs onCommand(1) and plays "tick" through the clickSound callback.
    EXPECT_TRUE(window->onButtonUp(VK_LBUTTON));
    EXPECT_EQ(window->commands, std::vector<int>{1});
    EXPECT_EQ(played, std::vector<std::string>{"tick"});
    EXPECT_EQ(window->lastElementId().value_or(-1), 1);

    // Outside the button nothing is taken.
    pointTo(300, 300);
    window->onMouseMove();
    pressLeft();
    // (300, 300) misses the 100 × 40 button, so the press is not taken and the last element id is
    // cleared.
    EXPECT_FALSE(window->onButtonDown(VK_LBUTTON));
    EXPECT_FALSE(window->lastElementId().has_value());
}

}  // namespace
}  // namespace KAD::test
