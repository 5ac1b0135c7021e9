/*
 * Tests the key state rules. pressKey, releaseKey and ageKeyStates keep a counter per key code in
 * keys, which the game reads once per step, together with lastKey and typedText, which ageing
 * clears. A press reads KEY_PRESSED, and each age step or auto-repeat counts up within a held
 * range that wraps without passing through the press value. Also covers shift's extra mark code,
 * ignored out-of-range codes, truncation of typed text, which keys type text, and the mapping from
 * SDL keys to Windows key codes.
 */
#include "engine/platform/KKeyStates.h"
#include "engine/platform/KVirtualKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace KAD;

constexpr int A = 'A';

TEST(KeyStates, APressReadsOneThenCountsUpWhileHeld) {
    KS_INPUT input;
    pressKey(input, A);
    EXPECT_EQ(input.keys[A], KEY_PRESSED);
    EXPECT_EQ(input.lastKey, A);
    ageKeyStates(input);
    // One age step turns a press into 2 and clears lastKey.
    EXPECT_EQ(input.keys[A], 2);
    EXPECT_EQ(input.lastKey, 0);
    pressKey(input, A);  // auto-repeat
    // An auto-repeat while held adds one, just as an age step does.
    EXPECT_EQ(input.keys[A], 3);
    input.keys[A] = KEY_REPEAT_MAX;
    pressKey(input, A);  // a repeat above it starts the held count again
    // A repeat at KEY_REPEAT_MAX goes back to KEY_HELD_MIN instead of counting past it.
    EXPECT_EQ(input.keys[A], KEY_HELD_MIN);
}

TEST(KeyStates, HoldingForSecondsCyclesTwoToOneTwentyFiveAndNeverReadsOne) {
    KS_INPUT input;
    pressKey(input, A);
    int seen[256] = {};
    for (int step = 0; step < 600; ++step) {
        ageKeyStates(input);
        ++seen[input.keys[A]];
    }
    EXPECT_EQ(seen[1], 0);
    EXPECT_EQ(seen[0], 0);
    for (int v = 126; v < 256; ++v) EXPECT_EQ(seen[v], 0) << v;
    // 600 steps over the 124 values is 4 full cycles (496 steps) plus 104 more steps, which reach
    // 2..105. So 2 is seen 5 times and 125 only 4 times.
    EXPECT_EQ(seen[125], 4);  // cycles of the 124 values 2..125 over 600 steps
    EXPECT_EQ(seen[2], 5);
}

TEST(KeyStates, PressedAndReleasedWithinOneStepReads255NeverOne) {
    KS_INPUT input;
    ageKeyStates(input);
    pressKey(input, A);
    releaseKey(input, A);
    // Because the release comes within the same step, the game never sees KEY_PRESSED, only the
    // release, and one age step later KEY_UP.
    EXPECT_EQ(input.keys[A], KEY_RELEASED);  // what the game reads in this step
    ageKeyStates(input);
    EXPECT_EQ(input.keys[A], KEY_UP);
    ageKeyStates(input);
    EXPECT_EQ(input.keys[A], KEY_UP);
}

TEST(KeyStates, ReleasedAndPressedAgainWithinOneStepReadsZero) {
    KS_INPUT input;
    pressKey(input, A);
    ageKeyStates(input);
    releaseKey(input, A);
    pressKey(input, A);
    // A release followed by a press within one step leaves the key reading up, not pressed.
    EXPECT_EQ(input.keys[A], KEY_UP);
}

TEST(KeyStates, ShiftMarksCodeTwentyWhichIsNotAged) {
    KS_INPUT input;
    // Shift also sets VK_SHIFT_MARK. The mark stays KEY_PRESSED through ageing while VK_SHIFT
    // counts up to 3 after two steps. A release sets both to KEY_RELEASED, and the next step turns
    // the mark to KEY_UP.
    pressKey(input, VK_SHIFT);
    EXPECT_EQ(input.keys[VK_SHIFT], KEY_PRESSED);
    EXPECT_EQ(input.keys[VK_SHIFT_MARK], KEY_PRESSED);
    EXPECT_EQ(input.lastKey, VK_SHIFT);
    ageKeyStates(input);
    ageKeyStates(input);
    EXPECT_EQ(input.keys[VK_SHIFT], 3);
    EXPECT_EQ(input.keys[VK_SHIFT_MARK], KEY_PRESSED);
    releaseKey(input, VK_SHIFT);
    EXPECT_EQ(input.keys[VK_SHIFT], KEY_RELEASED);
    EXPECT_EQ(input.keys[VK_SHIFT_MARK], KEY_RELEASED);
    ageKeyStates(input);
    EXPECT_EQ(input.keys[VK_SHIFT_MARK], KEY_UP);
}

TEST(KeyStates, OutOfRangeCodesAreIgnored) {
    KS_INPUT input;
    // Codes 0, 256 and -1 change nothing, so lastKey stays 0.
    pressKey(input, 0);
    pressKey(input, 256);
    releaseKey(input, -1);
    EXPECT_EQ(input.lastKey, 0);
}

TEST(KeyStates, TypedTextKeepsSixUnitsWithoutSplittingAPair) {
    KS_INPUT input;
    setTypedText(input, u"abc");
    EXPECT_EQ(std::u16string(input.typedText), u"abc");
    setTypedText(input, u"abcdefgh");
    EXPECT_EQ(std::u16string(input.typedText), u"abcdef");
    // Five units plus a surrogate pair would make seven. The pair is dropped whole rather than
    // split, which leaves only five units.
    setTypedText(input, u"abcde\U0001F600");
    EXPECT_EQ(std::u16string(input.typedText), u"abcde");
    // A lone pair is two units and fits.
    setTypedText(input, u"\U0001F600");
    EXPECT_EQ(std::u16string(input.typedText), u"\U0001F600");
    ageKeyStates(input);
    // Ageing clears the typed text.
    EXPECT_EQ(input.typedText[0], u'\0');
}

TEST(KeyStates, EditingKeysTypeNoText) {
    for (const int code : {VK_BACK, VK_RETURN, VK_SHIFT, VK_CONTROL, VK_ESCAPE, VK_END, VK_HOME, VK_LEFT, VK_UP,
                           VK_RIGHT, VK_DOWN, VK_INSERT, VK_DELETE})
        EXPECT_FALSE(keyTypesText(code)) << code;
    // The code just past the arrow keys, page down, space and tab all count as typing keys.
    for (const int code : {VK_SPACE, VK_NEXT, VK_DOWN + 1, int{'A'}, int{'0'}, VK_NUMPAD0, VK_OEM_1, VK_TAB})
        EXPECT_TRUE(keyTypesText(code)) << code;
}

TEST(VirtualKeys, SdlKeysMapToWindowsCodes) {
    // Letter keycodes map by the letter, whatever key position produced it. Keycodes outside the
    // known set fall back to the scancode's position. Both shifts map to one code, and keys with
    // no code map to 0.
    const struct {
        SDL_Keycode key;
        SDL_Scancode scancode;
        int code;
    } cases[] = {
        {SDLK_a, SDL_SCANCODE_A, 65},
        {SDLK_z, SDL_SCANCODE_Z, 90},
        {SDLK_q, SDL_SCANCODE_A, 81},  // AZERTY: the letter, not the position
        {SDLK_0, SDL_SCANCODE_0, 48},
        {SDLK_9, SDL_SCANCODE_9, 57},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        {SDLK_F1, SDL_SCANCODE_F1, 112},
        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
        {SDLK_TAB, SDL_SCANCODE_TAB, 9},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
        {SDLK_LALT, SDL_SCANCODE_LALT, 18},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
        {SDLK_END, SDL_SCANCODE_END, 35},
        {SDLK_HOME, SDL_SCANCODE_HOME, 36},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_INSERT, SDL_SCANCODE_INSERT, 45},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
        {SDLK_SLASH, SDL_SCANCODE_SLASH, 191},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222},
        {0x0444, SDL_SCANCODE_A, 65},  // Cyrillic layout: by position
        {0x00E9, SDL_SCANCODE_2, 50},  // French layout's top row
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
        {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(virtualKeyFromSdl(c.key, c.scancode), c.code) << "keycode " << c.key;
    }
}

}  // namespace
