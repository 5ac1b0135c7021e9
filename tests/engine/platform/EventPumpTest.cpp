/*
 * Feeds hand-built SDL events to KCEventPump and checks the key states, typed text, mouse
 * positions and callbacks it produces. The fixture registers callbacks that append one line to log
 * per call. Each line captures what the shared KS_INPUT held at that moment, so tests can assert
 * on both the order of calls and when state was updated. Most tests call process() with a list of
 * events. The last two push onto the real SDL queue and call pump(), which needs the SDL events
 * subsystem initialised first.
 */
#include "engine/frame/KCallbacks.h"
#include "engine/platform/KCEventPump.h"
#include "engine/platform/KKeyStates.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace KAD;

SDL_Event key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    return e;
}

SDL_Event text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer; since e is zero-initialised the last byte
    // stays 0, so a long string is cut but still terminated.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event button(Uint32 type, Uint8 which) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    return e;
}

SDL_Event window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

SDL_Event quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// Records every callback with what the input state showed at that moment.
struct EventPumpTest : ::testing::Test {
    // The callbacks are lambdas without captures, so they reach the running fixture through this
    // pointer, which SetUp sets.
    static EventPumpTest* current;
    KS_INPUT input;
    KS_WINDOW_MODE mode;
    // Declared after input and mode so both exist before the pump is built with them; tests later
    // change mode and read input, and expect the pump to act on and fill those same objects.
    KCEventPump pump{input, mode};
    std::vector<std::string> log;

    void SetUp() override {
        current = this;
        // Callbacks are registered through free functions rather than on this pump, so every test
        // clears them on entry and again in TearDown.
        resetCallbacks();
        setCallback(CB_KEY_DOWN, [](std::intptr_t code) {
            const KS_INPUT& in = current->input;
            std::string typed;
            // typedText is zero-terminated UTF-16; code units above 127 are logged as '?'.
            for (const char16_t* u = in.typedText; *u; ++u) typed += *u < 128 ? char(*u) : '?';
            current->log.push_back("down " + std::to_string(code) + " state " + std::to_string(in.keys[code]) +
                                   " text '" + typed + "'");
            return 1;
        });
        setCallback(CB_KEY_UP,
                    [](std::intptr_t code) { return current->log.push_back("up " + std::to_string(code)), 1; });
        setCallback(CB_MOUSE_MOVE, [](std::intptr_t) {
            const KS_INPUT& in = current->input;
            current->log.push_back("move " + std::to_string(in.mouseX) + "," + std::to_string(in.mouseY) + " from " +
                                   std::to_string(in.prevMouseX) + "," + std::to_string(in.prevMouseY));
            return 1;
        });
        setCallback(CB_ACTIVATE, [](std::intptr_t) { return current->log.push_back("activate"), 1; });
        setCallback(CB_DEACTIVATE, [](std::intptr_t) { return current->log.push_back("deactivate"), 1; });
        setCallback(CB_CLOSE, [](std::intptr_t) { return current->log.push_back("close"), 1; });
    }
    void TearDown() override { resetCallbacks(); }
};
EventPumpTest* EventPumpTest::current = nullptr;

// The key-down for 'a' is expected to log together with the text of the SDL_TEXTINPUT that comes
// after it, so the pump must have read that text before calling back. Key codes are the uppercase
// letters: 65 is 'A' and 66 is 'B'.
TEST_F(EventPumpTest, TheKeyDownCallbackAlreadySeesTheTypedText) {
    pump.process({key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A), text("a"), key(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A),
                  key(SDL_KEYDOWN, SDLK_b, SDL_SCANCODE_B), text("b")});
    EXPECT_EQ(log, (std::vector<std::string>{"down 65 state 1 text 'a'", "up 65", "down 66 state 1 text 'b'"}));
    // After the key-up, keys['A'] is expected to read 255 rather than the 1 seen during the
    // callback; typedText holds only the last key's text.
    EXPECT_EQ(input.keys['A'], 255);
    EXPECT_EQ(input.lastKey, 'B');
    EXPECT_EQ(std::u16string(input.typedText), u"b");
}

TEST_F(EventPumpTest, TextIsConvertedToUtf16AndKeysWithoutTextClearIt) {
    pump.process({key(SDL_KEYDOWN, SDLK_e, SDL_SCANCODE_E), text("\xC3\xA9")});
    EXPECT_EQ(std::u16string(input.typedText), u"\u00E9");
    // A key with no text after it clears what the previous key typed.
    pump.process({key(SDL_KEYDOWN, SDLK_F1, SDL_SCANCODE_F1)});  // types nothing
    EXPECT_EQ(input.typedText[0], u'\0');
    pump.process({key(SDL_KEYDOWN, SDLK_x, SDL_SCANCODE_X), text("x")});
    pump.process({key(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT), text("q")});  // never text for arrows
    // The arrow key neither takes the text after it nor clears the earlier "x".
    EXPECT_EQ(std::u16string(input.typedText), u"x");
    pump.process({text("z")});  // text without a key is not typed
    EXPECT_EQ(std::u16string(input.typedText), u"x");
}

TEST_F(EventPumpTest, ShiftSetsTheMarkAndUnknownKeysAreDropped) {
    pump.process({key(SDL_KEYDOWN, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT),
                  key(SDL_KEYDOWN, SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP),
                  key(SDL_KEYUP, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT)});
    // Right shift maps to 16; volume-up has no mapping and produces no callback at all.
    EXPECT_EQ(log, (std::vector<std::string>{"down 16 state 1 text ''", "up 16"}));
    EXPECT_EQ(input.keys[VK_SHIFT_MARK], 255);
}

TEST_F(EventPumpTest, ButtonsAreKeysOneTwoAndFour) {
    pump.process({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
                  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1),
                  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)});
    // Left, right and middle map to 1, 2 and 4; X1 has no mapping and is dropped, so lastKey
    // remains 4.
    EXPECT_EQ(log, (std::vector<std::string>{"down 1 state 1 text ''", "down 2 state 1 text ''",
                                             "down 4 state 1 text ''", "up 1"}));
    EXPECT_EQ(input.lastKey, 4);
    EXPECT_EQ(input.keys[1], 255);
}

TEST_F(EventPumpTest, MouseMovesAreLogicalAndKeepThePreviousPosition) {
    pump.process({motion(10, 20), motion(30, 40)});
    EXPECT_EQ(log, (std::vector<std::string>{"move 10,20 from 0,0", "move 30,40 from 10,20"}));

    log.clear();
    mode.fullscreen = mode.desktopResolution = true;
    // Fitting 1024x768 into 1920x1080 scales by 1080/768 = 1.40625, giving a picture 1440 wide
    // with 240-pixel bars. So (240,0) maps to (0,0), and (960,540) maps to (720/1.40625,
    // 540/1.40625) = (512,384).
    mode.letterbox = computeLetterbox(1024, 768, 1920, 1080);
    pump.process({motion(240, 0), motion(960, 540)});
    EXPECT_EQ(log, (std::vector<std::string>{"move 0,0 from 30,40", "move 512,384 from 0,0"}));

    log.clear();
    mode.desktopResolution = false;  // the window's own pixels
    pump.process({motion(240, 0)});
    EXPECT_EQ(log, (std::vector<std::string>{"move 240,0 from 512,384"}));
}

TEST_F(EventPumpTest, FocusCallsActivationAndOneCloseRequestPerClose) {
    pump.process({window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED),
                  window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_CLOSE), quit()});
    // Minimising gives no callback, and WINDOWEVENT_CLOSE plus SDL_QUIT in one batch give a single
    // close.
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate", "close"}));
    log.clear();
    pump.process({quit()});
    EXPECT_EQ(log, (std::vector<std::string>{"close"}));
}

TEST_F(EventPumpTest, EventsPushedToSdlGoThroughTheSamePump) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Drops events left in the queue by earlier tests, which would otherwise reach the log.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event down = key(SDL_KEYDOWN, SDLK_k, SDL_SCANCODE_K);
    SDL_Event typed = text("k");
    SDL_PushEvent(&down);
    SDL_PushEvent(&typed);
    pump.pump();
    // 75 is 'K'; the pairing of a key with its text holds for queued events too.
    EXPECT_EQ(log, (std::vector<std::string>{"down 75 state 1 text 'k'"}));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// SDL hands the receiver of a drop the text it allocated; the leak checker
// reports it if the pump drains the event without freeing it.
TEST_F(EventPumpTest, DroppedFilesAndTextsAreTakenAndFreedWithoutCallbacks) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const struct {
        Uint32 type;
        const char* text;
    } drops[] = {
        {SDL_DROPBEGIN, nullptr},
        {SDL_DROPFILE, "/home/someone/picture.txt"},
        {SDL_DROPTEXT, "some dragged text"},
        {SDL_DROPCOMPLETE, nullptr},
    };
    for (const auto& d : drops) {
        SDL_Event drop{};
        drop.type = d.type;
        drop.drop.file = d.text ? SDL_strdup(d.text) : nullptr;
        ASSERT_EQ(SDL_PushEvent(&drop), 1) << SDL_GetError();
    }
    pump.pump();
    // Drop events raise no callback of any kind.
    EXPECT_TRUE(log.empty());
    // SDL_PEEKEVENT with no buffer counts what remains; zero means the pump drained all four
    // drops.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
