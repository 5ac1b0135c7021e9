#include "game/screens/gcPagesItem_Trophy.h"

#include "engine/graphics/KWideFormat.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"
#include "game/screens/gcLocalizedText.h"
#include "game/screens/gcWidgetLookup.h"

namespace nonograms {

namespace {

using namespace KAD;

constexpr const char* TROPHY_PROPERTY = "trophy";

}  // namespace

gcPagesItem_Trophy::gcPagesItem_Trophy(gcTrophyList* trophies) : trophies_(trophies) {
    if (trophies_ != nullptr) {
        trophies_->addListener(gcTrophyList::Listener(this, &gcPagesItem_Trophy::onTrophyEarned));
    }
}

// Windows may outlive the game at shutdown; the list is alive exactly while
// the game that owns it is installed.
gcPagesItem_Trophy::~gcPagesItem_Trophy() {
    gcGameAccess* game = gameAccess();
    if (game != nullptr && &game->progression().trophies() == trophies_) trophies_->removeListener(this);
}

std::string gcPagesItem_Trophy::trophyName() const { return property(TROPHY_PROPERTY).asString; }

const G_TROPHY* gcPagesItem_Trophy::trophy() const {
    return trophies_ != nullptr ? trophies_->find(trophyName()) : nullptr;
}

void gcPagesItem_Trophy::open() {
    KCPagesItem::open();
    writeTexts();
    showEarned();
}

// A name that matches no trophy keeps the layout's own texts and shows the
// not-yet picture: a gap in the data, not a reward.
void gcPagesItem_Trophy::writeTexts() {
    const G_TROPHY* shown = trophy();
    if (shown == nullptr) return;
    if (auto* title = gcFindWidget<KC_GUI_WLABEL>(layout(), TITLE_LABEL)) title->setText(gcLocalizedText(shown->name));
    if (auto* text = gcFindWidget<KC_GUI_WLABEL>(layout(), DESCRIPTION_LABEL)) {
        text->setText(gcLocalizedText(shown->desc));
    }
    if (auto* bonus = gcFindWidget<KC_GUI_WLABEL>(layout(), BONUS_LABEL)) {
        char16_t text[16] = {};
        formatWide(text, 16, u"%d", {static_cast<int>(shown->bonus)});
        bonus->setText(std::u16string(text));
    }
    if (auto* earned = gcFindWidget<KC_GUI_IMAGE>(layout(), EARNED_PICTURE)) {
        earned->animation().setTextureName(shown->imageOpen);
    }
    if (auto* notYet = gcFindWidget<KC_GUI_IMAGE>(layout(), NOT_EARNED_PICTURE)) {
        notYet->animation().setTextureName(shown->imageClose);
    }
}

void gcPagesItem_Trophy::showEarned() {
    const G_TROPHY* shown = trophy();
    const bool earned = shown != nullptr && shown->earned;
    gcShowWidget(layout(), EARNED_PICTURE, earned);
    gcShowWidget(layout(), NOT_EARNED_PICTURE, !earned);
}

void gcPagesItem_Trophy::onTrophyEarned(const G_TROPHY& earned) {
    if (earned.name == trophyName()) showEarned();
}

}  // namespace nonograms
