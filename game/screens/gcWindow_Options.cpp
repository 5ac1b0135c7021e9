/*
 * Drives the options dialog from its widgets, which are found by id in the GUI. Each change is
 * written straight into the current profile or the game settings and followed by a game event, so
 * other parts can apply it. onBeforeShow snapshots the profile and the full-screen flag into
 * backup_, and cancel writes that snapshot back and posts all four events. onFrame compares each
 * slider with the value last applied, so the volume follows a drag frame by frame. OK saves the
 * profiles; Cancel and Escape restore the snapshot.
 */
#include "game/screens/gcWindow_Options.h"

#include "engine/core/KCListenerList.h"
#include "engine/core/KCPropertyMap.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/gui/KC_BASESLIDER.h"
#include "engine/gui/KC_GUI_CHECKBOX_INTERFACE.h"
#include "engine/windows/KCWindowManager.h"
#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"
#include "game/screens/gcNewProfile.h"

namespace nonograms {

namespace {

constexpr const char* FULLSCREEN_SETTING = "fullscreen";
constexpr int kLogicalWidth = 1024, kLogicalHeight = 768;

// These helpers dereference gameAccess() directly, so they need it to be set; profile() can still
// be null when no player is current.
gcPlayer* profile() { return gameAccess()->progression().current(); }

void post(int event) { gameAccess()->events().post(event); }

}  // namespace

float gcWindow_Options::sliderValue(int slider) {
    const auto* widget = dynamic_cast<KAD::KC_BASESLIDER*>(gui().find(slider));
    // A missing slider reads as kStartVolume.
    return widget != nullptr ? widget->value() : kStartVolume;
}

bool gcWindow_Options::checked(int box) {
    const auto* widget = dynamic_cast<KAD::KC_GUI_CHECKBOX_INTERFACE*>(gui().find(box));
    return widget != nullptr && widget->isChecked();
}

void gcWindow_Options::setChecked(int box, bool on) {
    if (auto* widget = dynamic_cast<KAD::KC_GUI_CHECKBOX_INTERFACE*>(gui().find(box))) widget->setChecked(on, true);
}

void gcWindow_Options::onGuiLoaded(const pugi::xml_node&) {
    // These are the values until a profile is shown: both sliders at half, full screen off, the
    // game's pointer on.
    for (const int slider : {SOUND, MUSIC}) {
        if (auto* widget = dynamic_cast<KAD::KC_BASESLIDER*>(gui().find(slider))) widget->setValue(kStartVolume);
    }
    setChecked(FULLSCREEN, false);
    setChecked(CURSOR, true);
}

void gcWindow_Options::onBeforeShow() {
    const gcPlayer* player = profile();
    // The snapshot is cleared first, so with no current player cancel has nothing to restore.
    backup_.reset();
    if (player == nullptr) return;
    const bool fullscreen = gameAccess()->gameSettings().value(FULLSCREEN_SETTING).asBool != 0;
    backup_ = Backup{player->soundVolume, player->musicVolume, player->gameCursor, fullscreen};
    for (const auto& [slider, value] : {std::pair{MUSIC, player->musicVolume}, std::pair{SOUND, player->soundVolume}}) {
        if (auto* widget = dynamic_cast<KAD::KC_BASESLIDER*>(gui().find(slider))) widget->setValue(value);
    }
    // The shown copies take the profile's values, so onFrame does not mistake the sliders that
    // were just set for a drag.
    soundShown_ = player->soundVolume;
    musicShown_ = player->musicVolume;
    setChecked(CURSOR, player->gameCursor);
    const KAD::KS_ENGINE& engine = KAD::engineState();
    // A desktop smaller than 1024x768 in either direction, 1280x720 for instance, hides and
    // disables the full-screen box and its label, and the box keeps whatever check it had.
    const bool small = engine.desktopWidth < kLogicalWidth || engine.desktopHeight < kLogicalHeight;
    for (const int id : {FULLSCREEN, FULLSCREEN_LABEL}) {
        if (KAD::KC_GUI_OBJECT* element = gui().find(id)) element->setVisibleTree(!small);
    }
    if (KAD::KC_GUI_OBJECT* box = gui().find(FULLSCREEN)) box->setEnabled(!small);
    if (!small) setChecked(FULLSCREEN, fullscreen);
}

// A dragged slider reports its value only when let go; the volume follows
// it all the way.
void gcWindow_Options::onFrame() {
    // An exact comparison suffices because the shown copy is set from the very value that was
    // read.
    if (sliderValue(SOUND) != soundShown_) setVolume(SOUND);
    if (sliderValue(MUSIC) != musicShown_) setVolume(MUSIC);
}

void gcWindow_Options::setVolume(int slider) {
    gcPlayer* player = profile();
    const float value = sliderValue(slider);
    (slider == SOUND ? soundShown_ : musicShown_) = value;
    if (player == nullptr) return;
    (slider == SOUND ? player->soundVolume : player->musicVolume) = value;
    post(slider == SOUND ? gcGameEvent::SOUND_VOLUME_CHANGED : gcGameEvent::MUSIC_VOLUME_CHANGED);
}

void gcWindow_Options::onCommand(int id) {
    KAD::KCWindowManager& windows = gameAccess()->windowManager();
    switch (id) {
        case OK:
            // Changes are already in the profile by now; OK only saves them.
            gcSaveProfiles();
            hide();
            break;
        case CANCEL:
            cancel();
            hide();
            break;
        case HELP:
            hide();
            windows.openWindow("Help");
            break;
        case CREDITS:
            // The credits window's command callback is pointed at this window, so the credits'
            // close button hides it.
            if (KAD::KCWindow* credits = windows.openWindow("Credits")) {
                credits->callbacks.command = {this, &gcWindow_Options::creditsCommand};
            }
            break;
        case FULLSCREEN:
            // The setting follows the box's state after the click.
            gameAccess()->gameSettings().setBool(FULLSCREEN_SETTING, checked(FULLSCREEN));
            post(gcGameEvent::FULLSCREEN_CHANGED);
            break;
        case CURSOR:
            if (gcPlayer* player = profile()) player->gameCursor = checked(CURSOR);
            post(gcGameEvent::CURSOR_CHANGED);
            break;
        case SOUND:
        case MUSIC:
            setVolume(id);
            break;
        default:
            break;
    }
}

bool gcWindow_Options::onEscape() {
    runCommand(CANCEL);
    return true;
}

// Everything goes back and is applied again, whatever was touched.
void gcWindow_Options::cancel() {
    gcPlayer* player = profile();
    // Without a snapshot or a current player nothing is restored and no event is posted.
    if (!backup_ || player == nullptr) return;
    player->soundVolume = backup_->soundVolume;
    player->musicVolume = backup_->musicVolume;
    player->gameCursor = backup_->gameCursor;
    gameAccess()->gameSettings().setBool(FULLSCREEN_SETTING, backup_->fullscreen);
    // All four events are posted even if only one setting changed, so every listener applies the
    // restored state.
    for (const int event : {gcGameEvent::SOUND_VOLUME_CHANGED, gcGameEvent::MUSIC_VOLUME_CHANGED,
                            gcGameEvent::FULLSCREEN_CHANGED, gcGameEvent::CURSOR_CHANGED}) {
        post(event);
    }
}

void gcWindow_Options::creditsCommand(KAD::KCWindow* credits, int id) {
    // Any other credits command is ignored.
    if (id == CREDITS_CLOSE) credits->hide();
}

}  // namespace nonograms
