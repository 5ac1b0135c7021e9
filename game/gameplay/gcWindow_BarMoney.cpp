/*
 * Shows the star total of all packs and the current player's money, and keeps the money label
 * current from STATISTIC_CHANGED events. The handler is registered once in the constructor.
 * onBeforeShow joins the game's event list and fills both labels, and events_ records that list so
 * unsubscribe can leave it on hide and on destruction.
 */
#include "game/gameplay/gcWindow_BarMoney.h"

#include "engine/core/KCListenerList.h"
#include "engine/core/KCProperty.h"
#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/gameplay/gcWindowLabels.h"
#include "game/progression/gcProgression.h"

namespace nonograms {

gcWindow_BarMoney::gcWindow_BarMoney() {
    registerHandler(gcGameEvent::STATISTIC_CHANGED, KAD::Closure<void(std::string, const KAD::KCProperty*)>(
                                                        this, &gcWindow_BarMoney::onStatisticChanged));
}

gcWindow_BarMoney::~gcWindow_BarMoney() { unsubscribe(); }

// The bar hears money changes only while shown: the game's event list may
// go before the windows do.
void gcWindow_BarMoney::onBeforeShow() {
    gcGameAccess* game = gameAccess();
    if (game == nullptr) return;
    // Leaving any list joined by an earlier show first means a second show without a hide still
    // joins only once.
    unsubscribe();
    events_ = &game->events();
    events_->add(this);
    gcSetLabelNumber(*this, STARS_LABEL, static_cast<int>(game->progression().packs().totalStars()));
    if (const gcPlayer* player = game->progression().current()) {
        gcSetLabelNumber(*this, MONEY_LABEL, player->statistic.value(gcStatistic::MONEY).asInt);
    }
}

void gcWindow_BarMoney::onHidden() { unsubscribe(); }

void gcWindow_BarMoney::unsubscribe() {
    if (events_ != nullptr) events_->remove(this);
    events_ = nullptr;
}

void gcWindow_BarMoney::onStatisticChanged(std::string name, const KAD::KCProperty* value) {
    // Other statistics are ignored, and a null value leaves the amount already shown.
    if (name == gcStatistic::MONEY && value != nullptr) gcSetLabelNumber(*this, MONEY_LABEL, value->asInt);
}

}  // namespace nonograms
