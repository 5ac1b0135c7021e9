/*
 * Builds a scene from the windows list that shows each window kind and transition. The constructor
 * mounts the repositories, loads the fonts, installs the window factory and loads the window list.
 * If either load fails, it stores a name in failed_ and stops before any window opens. After that,
 * followWindows routes button commands to this object. The panel's buttons open transition
 * windows, confirm dialogs, an edit box or a queue of two windows. Answers and entered names come
 * back through handlers that write into labels on the panel. price_ and playerName_ carry state
 * from one dialog to the next.
 */
#include "game/app/gcWindowGallery.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/gui/KC_GUI_WLABEL.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/windows/KCWindow_Editbox.h"
#include "game/screens/gcWindowFactory.h"
#include "game/screens/gcWindow_ConfirmEx.h"

#include <array>
#include <string_view>

namespace nonograms {

namespace {

using namespace KAD;

constexpr std::array<const char*, 3> REPOSITORIES = {"data/share/gui", "data/share/font", "data/share/windows/gallery"};
constexpr const char* PANEL = "Gallery_Panel";
constexpr const char* FIRST_SHOWN = "Gallery_fade";
constexpr const char* BUY = "Gallery_Confirm";
constexpr const char* DELETE_PLAYER = "Gallery_ConfirmName";
constexpr const char* NAME_ENTRY = "Gallery_Editbox";
constexpr const char* QUEUED_FIRST = "Gallery_queue_first";
constexpr const char* QUEUED_SECOND = "Gallery_queue_second";
constexpr const char16_t* PACK = u"Forest";
constexpr int PRICE_STEP = 50;
// The player's name sits between the question and the buttons.
constexpr glm::vec2 NAME_OFFSET{0.0f, -5.0f};

// Panel buttons 1 to 7 open the window of one transition each.
constexpr std::array<const char*, 7> TRANSITION_WINDOWS = {
    "Gallery_momental",  "Gallery_fade",       "Gallery_move_up", "Gallery_move_down",
    "Gallery_move_left", "Gallery_move_right", "Gallery_pause"};
// Subtracting this maps buttons 1 to 7 onto indexes 0 to 6 of TRANSITION_WINDOWS.
constexpr int FIRST_TRANSITION_BUTTON = 1;
constexpr int BUY_BUTTON = 11;
constexpr int DELETE_BUTTON = 12;
constexpr int NAME_BUTTON = 13;
constexpr int QUEUE_BUTTON = 14;
constexpr int ANSWER_LABEL = 30;
constexpr int NAME_LABEL = 31;
// Panel button 3 opens a transition, but there is no clash: the plain windows report through
// onCloseCommand, not the panel handler.
constexpr int CLOSE_BUTTON = 3;

// Names the validator refuses. The comparison is exact, so case matters.
constexpr std::array<std::u16string_view, 2> TAKEN_NAMES = {u"Anna", u"Boris"};

std::u16string decimal(int value) {
    const std::string digits = std::to_string(value);
    // The digits are ASCII, so widening each char one to one gives the right UTF-16 text.
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

gcWindowGallery::gcWindowGallery() {
    KCResourceCache* cache = resourceCache();
    if (cache != nullptr) {
        for (const char* repository : REPOSITORIES) cache->mount(repository);
    }
    if (!fonts_.load(FONT_LIST, &failed_)) {
        // The font loader may fail without naming a file; FONT_LIST is used then, so failed_ is
        // never empty after a failure.
        if (failed_.empty()) failed_ = FONT_LIST;
        return;
    }
    // This is static, shared state. The destructor sets it back to nullptr after clearing the
    // windows.
    gcWindow_ConfirmEx::setFonts(&fonts_);
    gcInstallWindowFactory(windows_);
    // A list without the panel counts as a failure, since every command starts from that panel.
    if (!windows_.loadWindowList(WINDOW_LIST) || windows_.findWindow(PANEL) == nullptr) {
        failed_ = WINDOW_LIST;
        return;
    }
    followWindows();
    // Handlers are attached before any window opens, so the very first commands already reach the
    // gallery.
    windows_.openWindow(PANEL);
    windows_.openWindow(FIRST_SHOWN);
}

gcWindowGallery::~gcWindowGallery() {
    // The order is: windows first, then the shared font pointer, then the font textures.
    windows_.clear();
    gcWindow_ConfirmEx::setFonts(nullptr);
    fonts_.releaseTextures();
}

// The panel and the plain windows have no behaviour of their own; the
// gallery follows their buttons through the command callback.
void gcWindowGallery::followWindows() {
    for (const auto& window : windows_.windows()) {
        if (window->name() == PANEL) {
            window->callbacks.command = {this, &gcWindowGallery::onPanelCommand};
        } else if (dynamic_cast<KCWindow_Confirm*>(window.get()) == nullptr &&
                   dynamic_cast<KCWindow_Editbox*>(window.get()) == nullptr) {
            window->callbacks.command = {this, &gcWindowGallery::onCloseCommand};
        }
    }
}

void gcWindowGallery::update() { windows_.update(); }

void gcWindowGallery::draw() { windows_.render(); }

void gcWindowGallery::keyDown(int code) { windows_.buttonDown(code); }

void gcWindowGallery::keyUp(int code) { windows_.buttonUp(code); }

void gcWindowGallery::mouseMove() { windows_.mouseMove(); }

void gcWindowGallery::onPanelCommand(KCWindow* /*panel*/, int id) {
    const int transition = id - FIRST_TRANSITION_BUTTON;
    // Button 4 gives index 3, "Gallery_move_down". Ids 0 and 8 or above fall through to the
    // switch.
    if (transition >= 0 && transition < static_cast<int>(TRANSITION_WINDOWS.size())) {
        windows_.openWindow(TRANSITION_WINDOWS[static_cast<std::size_t>(transition)]);
        return;
    }
    switch (id) {
        case BUY_BUTTON:
            askToBuy();
            break;
        case DELETE_BUTTON:
            askToDelete();
            break;
        case NAME_BUTTON:
            askForName();
            break;
        case QUEUE_BUTTON:
            windows_.queueWindow(QUEUED_FIRST);
            windows_.queueWindow(QUEUED_SECOND);
            break;
        default:
            break;
    }
}

void gcWindowGallery::onCloseCommand(KCWindow* window, int id) {
    if (id == CLOSE_BUTTON) windows_.closeWindow(window->name());
}

void gcWindowGallery::askToBuy() {
    // If the window is not a KCWindow_Confirm, the cast fails and no handler or message is set.
    auto* confirm = dynamic_cast<KCWindow_Confirm*>(windows_.openConfirm(BUY, this, &gcWindowGallery::onBuyConfirmed));
    if (confirm == nullptr) return;
    confirm->setAnswerHandler({this, &gcWindowGallery::onAnswer});
    const std::u16string price = decimal(price_);
    // The price is formatted on each opening, so after two confirmed purchases it shows the
    // starting price plus 100.
    confirm->formatMessage({PACK, price.c_str()});
}

void gcWindowGallery::askToDelete() {
    auto* confirm = dynamic_cast<gcWindow_ConfirmEx*>(windows_.openWindow(DELETE_PLAYER));
    if (confirm == nullptr) return;
    // An empty result handler; only the answer reported through onAnswer is used here.
    confirm->setResultHandler({});
    confirm->setAnswerHandler({this, &gcWindowGallery::onAnswer});
    confirm->setExtraText(playerName_);
    confirm->setExtraOffset(NAME_OFFSET);
}

void gcWindowGallery::askForName() {
    auto* entry = dynamic_cast<KCWindow_Editbox*>(windows_.openWindow(NAME_ENTRY));
    if (entry == nullptr) return;
    entry->setResultHandler({this, &gcWindowGallery::onNameEntered});
    // nameIsFree is the validator. onNameEntered ignores any result whose ok flag is false.
    entry->setValidator({this, &gcWindowGallery::nameIsFree});
}

// Each purchase makes the next one dearer, so the question is formatted
// afresh from its stored format every time.
void gcWindowGallery::onBuyConfirmed(bool confirmed) {
    if (confirmed) price_ += PRICE_STEP;
}

void gcWindowGallery::onAnswer(int answer) {
    // A positive answer reads "yes", a negative one "no" and zero "closed".
    const std::u16string_view word = answer > 0 ? u"yes" : answer < 0 ? u"no" : u"closed";
    showOnPanel(ANSWER_LABEL, u"Answer: " + std::u16string(word));
}

void gcWindowGallery::onNameEntered(bool ok, const std::u16string& name) {
    if (!ok) return;
    playerName_ = name;
    showOnPanel(NAME_LABEL, u"Name: " + name);
}

bool gcWindowGallery::nameIsFree(const std::u16string& name) {
    for (std::u16string_view taken : TAKEN_NAMES) {
        if (name == taken) return false;
    }
    return true;
}

void gcWindowGallery::showOnPanel(int labelId, const std::u16string& text) {
    KCWindow* panel = windows_.findWindow(PANEL);
    auto* label = panel != nullptr ? dynamic_cast<KC_GUI_WLABEL*>(panel->gui().find(labelId)) : nullptr;
    // If the panel or label is missing, or the label is of another type, the text stays unchanged.
    if (label != nullptr) label->setText(text);
}

}  // namespace nonograms
