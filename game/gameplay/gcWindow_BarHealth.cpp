/*
 * Shows the current profile's heart count and the time until the next heart comes back. It
 * refreshes when the window is about to show, then about once a second from the frame hook. A
 * click on any command opens the hearts feedback window.
 */
#include "game/gameplay/gcWindow_BarHealth.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KTimeText.h"
#include "engine/graphics/KWideFormat.h"
#include "engine/gui/KC_GUI_WLABEL.h"
#include "engine/resources/KCStringTable.h"
#include "engine/resources/KUtf.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/gameplay/gcWindowLabels.h"
#include "game/progression/gcProgression.h"

namespace nonograms {

namespace {

constexpr float kRefreshPeriod = 1.0f;

}  // namespace

// The countdown label's text is a string id; the window manager localizes
// labels only after this hook, so it is looked up here.
void gcWindow_BarHealth::onGuiLoaded(const pugi::xml_node& /*gui*/) {
    hearts_ = gcFindLabel(*this, HEARTS_LABEL);
    countdown_ = gcFindLabel(*this, COUNTDOWN_LABEL);
    if (countdown_ == nullptr) return;
    const KAD::KCStringTable* strings = KAD::stringTable();
    // The label's text is used as a UTF-8 key into the string table; without a table the raw text
    // stays.
    restingText_ = strings != nullptr ? strings->lookup(KAD::utf16ToUtf8(countdown_->text())) : countdown_->text();
}

void gcWindow_BarHealth::onBeforeShow() {
    sinceRefresh_ = 0.0f;
    refresh();
}

void gcWindow_BarHealth::onFrame() {
    sinceRefresh_ += KAD::gFrameDelta;
    // With frames of 0.4, 0.4 and 0.3 seconds, the refresh comes on the third frame at 1.1. The
    // timer then goes back to zero, and the extra 0.1 is dropped.
    if (sinceRefresh_ < kRefreshPeriod) return;
    sinceRefresh_ = 0.0f;
    refresh();
}

void gcWindow_BarHealth::refresh() {
    gcGameAccess* game = gameAccess();
    const gcPlayer* player = game != nullptr ? game->progression().current() : nullptr;
    // With no game or no current profile the labels keep their last text.
    if (player == nullptr) return;
    gcSetLabelNumber(*this, HEARTS_LABEL, player->health.count);
    if (countdown_ == nullptr) return;
    const double left = player->health.countdown;
    // A countdown of zero or less means no heart is on its way, so the resting text is shown.
    countdown_->setText(left <= 0.0 ? restingText_ : KAD::timeText(static_cast<float>(left)));
}

void gcWindow_BarHealth::onCommand(int /*id*/) {
    if (gcGameAccess* game = gameAccess()) game->openWindow(FEEDBACK_WINDOW);
}

}  // namespace nonograms
