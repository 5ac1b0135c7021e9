#include "game/gameplay/gcWindow_GameStart.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KS_CLOCK.h"
#include "engine/resources/KCStringTable.h"
#include "engine/resources/KUtf.h"
#include "game/gameplay/gcCurrentLevel.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/gameplay/gcHintRandom.h"
#include "game/progression/KCLevel.h"

#include <string>

namespace nonograms {

// Every tip can come up, the last one too.
int gcWindow_GameStart::pickTip(std::uint32_t& seed, int n) {
    if (n <= 0) return -1;
    if (n == 1) return 0;
    gcHintRandom generator;
    generator.seed(seed);
    seed = generator.next();
    return static_cast<int>(seed % static_cast<std::uint32_t>(n));
}

void gcWindow_GameStart::onGuiLoaded(const pugi::xml_node& /*gui*/) {
    levelLabel_.attach(gcFindLabel(*this, LEVEL_LABEL));
}

void gcWindow_GameStart::readSettings(const pugi::xml_node& settings) { tips_.load(settings); }

void gcWindow_GameStart::onBeforeShow() {
    gcGameAccess* game = gameAccess();
    if (game != nullptr) game->sendMessage("gameplay::pause");
    if (const KCLevel* level = gcCurrentLevel()) levelLabel_.fill(level->property(gcLevelKey::NUMBER).asInt);
    showTip();
}

// The hint generator is shared with the play scene: it is reseeded from the
// clock and left where the pick took it, so a level's hints follow its tip.
void gcWindow_GameStart::showTip() {
    const KAD::KS_CLOCK* clock = KAD::frameClock();
    std::uint32_t seed = clock != nullptr ? clock->last : 0u;
    shownTip_ = pickTip(seed, static_cast<int>(tips_.entries().size()));
    if (gcGameAccess* game = gameAccess()) game->reseedHints(seed);
    const KAD::KCProperty* tip = shownTip_ >= 0 ? tips_.find(std::to_string(shownTip_)) : nullptr;
    if (tip == nullptr) {
        // A map without that key shows no tip rather than a stale one.
        shownTip_ = -1;
        gcSetLabel(*this, TIP_LABEL, u"");
        return;
    }
    const KAD::KCStringTable* strings = KAD::stringTable();
    gcSetLabel(*this, TIP_LABEL, strings != nullptr ? strings->lookup(tip->asString) : KAD::utf8ToUtf16(tip->asString));
}

void gcWindow_GameStart::onHidden() {
    gcGameAccess* game = gameAccess();
    if (game == nullptr) return;
    game->sendMessage("gameplay::resume");
    if (const KCLevel* level = gcCurrentLevel()) game->startTutorial(level->property(gcLevelKey::NAME).asString);
}

void gcWindow_GameStart::onCommand(int id) {
    if (id == CLOSE_ID) hide();
}

}  // namespace nonograms
