// The windows gallery, run as the game, opens its window list and shows the
// button panel and the first window where their files place them.

#include "GameProcess.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/gui/KC_GUI_WLABEL.h"
#include "engine/platform/KCRecordingDevice.h"
#include "engine/platform/KKeyStates.h"
#include "engine/platform/KS_INPUT.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/windows/KCWindowManager.h"
#include "engine/windows/KCWindow_Editbox.h"
#include "game/app/gcWindowGallery.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the game on the windows gallery for 60 frames, saves a screenshot, then checks the colour
// at fixed points of the 1024 x 768 picture.
TEST(WindowGalleryTest, ShowsThePanelAndTheFirstWindowInPlace) {
    // The process id in the name keeps parallel runs from writing the same file.
    const fs::path shot = fs::temp_directory_path() / ("window-gallery-" + std::to_string(::getpid()) + ".png");
    const gcTest::GameRun run =
        gcTest::runGame({"-testscene", "windows", "-frames", "60", "-screenshot", shot.string()});
    ASSERT_EQ(run.status, 0) << run.output;
    const gcTest::Picture picture = gcTest::loadPicture(shot);
    fs::remove(shot);
    ASSERT_EQ(picture.width, 1024);
    ASSERT_EQ(picture.height, 768);

    // Each probe is a point and whether it must lie on a window's light paper or on the bare
    // background.
    const struct {
        const char* what;
        int x, y;
        bool paper;  // else the bare background
    } probes[] = {
        {"panel, below its buttons", 60, 620, true},
        {"panel, beside its title", 40, 140, true},
        {"first window", 570, 150, true},
        {"between them", 470, 700, false},
        {"right of the first window", 950, 230, false},
    };
    for (const auto& p : probes) {
        const unsigned rgb = picture.rgb(p.x, p.y);
        // Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7; 0x444444 splits into 0x44
        // in each channel.
        const unsigned r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
        if (p.paper) {
            // Paper is checked loosely, every channel above 200: 0xF0E8D0 passes with 240, 232 and
            // 208.
            EXPECT_TRUE(r > 200 && g > 200 && b > 200) << p.what << ": " << std::hex << rgb;
        } else {
            // The background must match exactly, so any stray drawing there fails.
            EXPECT_EQ(rgb, 0x444444u) << p.what;
        }
    }
}

// The gallery in this process, driven as the window delivers the mouse.
namespace input {

using namespace KAD;
using nonograms::gcWindowGallery;

// Drives the gallery inside the test process, with a recording graphics device, a resource cache
// over the built Resources folder and an input state set by hand.
class WindowGalleryInputTest : public ::testing::Test {
protected:
    // The globals are installed before the gallery is created, and ten frames let its opening
    // settle before a test starts.
    WindowGalleryInputTest() {
        setGraphicsDevice(&device);
        setResourceCache(&cache);
        setInputState(&state);
        gallery = std::make_unique<gcWindowGallery>();
        frames(10);
    }
    // The gallery goes first, while the globals are still set; then they are cleared in reverse
    // order and the frame delta reset so later tests do not inherit 0.1.
    ~WindowGalleryInputTest() override {
        gallery.reset();
        setInputState(nullptr);
        setResourceCache(nullptr);
        setGraphicsDevice(nullptr);
        gFrameDelta = 0.0f;
    }
    // Each frame advances 0.1 s, so ten frames are one second of game time.
    void frames(int count) {
        gFrameDelta = 0.1f;
        for (int i = 0; i < count; ++i) {
            gallery->update();
            ageKeyStates(state);
        }
    }
    // Two moves: the first tells the button hovered last that the pointer
    // left it, the second reaches the button under it. Then transitions end.
    void click(int x, int y) {
        // The position goes into the input state before the gallery hears of the move.
        moveMouse(state, x, y);
        gallery->mouseMove();
        gallery->mouseMove();
        // The state is updated before each event call and aged between press and release, in the
        // order the window delivers a click.
        pressKey(state, VK_LBUTTON);
        gallery->keyDown(VK_LBUTTON);
        ageKeyStates(state);
        releaseKey(state, VK_LBUTTON);
        gallery->keyUp(VK_LBUTTON);
        frames(10);
    }
    // Every character is sent as a press and release of the key Q with that character as the typed
    // text, so the text, not the key code, carries what is typed.
    void type(std::u16string_view text) {
        for (char16_t c : text) {
            pressKey(state, 'Q');
            setTypedText(state, std::u16string(1, c));
            gallery->keyDown('Q');
            ageKeyStates(state);
            releaseKey(state, 'Q');
            gallery->keyUp('Q');
            ageKeyStates(state);
        }
    }
    bool shown(const char* name) const { return gallery->windows().findShownWindow(name) != nullptr; }
    std::u16string labelText(const char* window, int id) const {
        // A missing object or one that is not a label gives "(no label)", which the comparison
        // then prints.
        auto* label = dynamic_cast<KC_GUI_WLABEL*>(gallery->windows().findWindow(window)->gui().find(id));
        return label != nullptr ? label->text() : u"(no label)";
    }

    KCRecordingDevice device;
    KCResourceCache cache{KAD_BIN_DIR "/Resources/", &device, nullptr};
    KS_INPUT state;
    // Held by pointer so it is made after the globals are set and destroyed before they are
    // cleared.
    std::unique_ptr<gcWindowGallery> gallery;
};

// Panel buttons and dialog buttons, centred where the window files put them.
constexpr int kConfirmButton[] = {305, 254};
constexpr int kNameEntryButton[] = {305, 366};
constexpr int kQueueButton[] = {305, 422};
constexpr int kYes[] = {332, 444};
constexpr int kOk[] = {422, 454};
constexpr int kQueuedClose[] = {717, 588};

// One yes raises the price by 50, from 100 to 150, and label 30 on the panel shows the answer.
TEST_F(WindowGalleryInputTest, ConfirmShowsItsAnswerAndThePriceGoesUpAfterEachPurchase) {
    ASSERT_TRUE(gallery->failedResource().empty()) << gallery->failedResource();
    ASSERT_TRUE(shown("Gallery_Panel"));
    click(kConfirmButton[0], kConfirmButton[1]);
    ASSERT_TRUE(shown("Gallery_Confirm"));
    EXPECT_EQ(labelText("Gallery_Confirm", 2), u"Buy the pack Forest for 100 coins?");
    click(kYes[0], kYes[1]);
    EXPECT_FALSE(shown("Gallery_Confirm"));
    EXPECT_EQ(labelText("Gallery_Panel", 30), u"Answer: yes");
    click(kConfirmButton[0], kConfirmButton[1]);
    EXPECT_EQ(labelText("Gallery_Confirm", 2), u"Buy the pack Forest for 150 coins?");
}

TEST_F(WindowGalleryInputTest, NameEntryRefusesATakenNameAndShowsTheNameEntered) {
    click(kNameEntryButton[0], kNameEntryButton[1]);
    ASSERT_TRUE(shown("Gallery_Editbox"));
    const KC_GUI_OBJECT* ok = gallery->windows().findWindow("Gallery_Editbox")->gui().find(KCWindow_Editbox::OK_ID);
    type(u"Anna");
    // Typing appends: "Anna" is refused as taken, and adding "bel" gives "Annabel", which OK
    // accepts.
    EXPECT_FALSE(ok->enabled) << "a taken name";
    type(u"bel");
    EXPECT_TRUE(ok->enabled);
    click(kOk[0], kOk[1]);
    EXPECT_FALSE(shown("Gallery_Editbox"));
    EXPECT_EQ(labelText("Gallery_Panel", 31), u"Name: Annabel");
}

// The second window of the queued pair waits until the first has closed.
TEST_F(WindowGalleryInputTest, QueuedPairOpensTheSecondWhenTheFirstHasClosed) {
    click(kQueueButton[0], kQueueButton[1]);
    EXPECT_TRUE(shown("Gallery_queue_first"));
    EXPECT_FALSE(shown("Gallery_queue_second"));
    click(kQueuedClose[0], kQueuedClose[1]);
    EXPECT_FALSE(shown("Gallery_queue_first"));
    EXPECT_TRUE(shown("Gallery_queue_second"));
}

}  // namespace input

}  // namespace
