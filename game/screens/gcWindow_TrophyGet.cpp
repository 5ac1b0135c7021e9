#include "game/screens/gcWindow_TrophyGet.h"

#include "engine/graphics/KC_FONT.h"
#include "engine/graphics/KWideFormat.h"
#include "engine/resources/KXmlValue.h"
#include "engine/windows/KCWindowManager.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/G_TROPHY.h"
#include "game/screens/gcLocalizedText.h"
#include "game/screens/gcWidgetLookup.h"

#include <algorithm>
#include <cmath>

namespace nonograms {

using namespace KAD;

void gcWindow_TrophyGet::readSettings(const pugi::xml_node& settings) {
    readPlace(settings.child("fontTitle"), titlePlace_);
    readPlace(settings.child("fontDescription"), descriptionPlace_);
}

void gcWindow_TrophyGet::readPlace(const pugi::xml_node& element, TextPlace& place) {
    if (!element) return;
    if (gcGameAccess* game = gameAccess()) place.style.read(element, game->fonts());
    float x = 0.0f, y = 0.0f;
    if (textToVector2In(attrText(element, "shift"), x, y, kPixelReals)) place.shift = {x, y};
}

void gcWindow_TrophyGet::onGuiLoaded(const pugi::xml_node&) {
    picture_ = gcFindWidget<KC_GUI_IMAGE>(&gui(), PICTURE);
    bonusLabel_ = gcFindWidget<KC_GUI_WLABEL>(&gui(), BONUS_LABEL);
}

void gcWindow_TrophyGet::onBeforeShow() {
    showingTrophy_ = !waiting_.empty();
    if (!showingTrophy_) return;
    const G_TROPHY* trophy = waiting_.front();
    waiting_.erase(waiting_.begin());
    showTrophy(*trophy);
    if (gcGameAccess* game = gameAccess()) game->sendMessage("gameplay::pause");
}

void gcWindow_TrophyGet::showTrophy(const G_TROPHY& trophy) {
    title_ = gcLocalizedText(trophy.name);
    description_ = gcLocalizedText(trophy.desc);
    if (picture_ != nullptr) picture_->animation().setTextureName(trophy.imageOpen);
    writeBonus(trophy);
}

// The layout's own text is the bonus line's format ("+%d"), taken once; the
// bonus is its one typed argument.
void gcWindow_TrophyGet::writeBonus(const G_TROPHY& trophy) {
    if (bonusLabel_ == nullptr) return;
    if (bonusFormat_.empty()) bonusFormat_ = bonusLabel_->text();
    char16_t text[BONUS_CAPACITY] = {};
    formatWide(text, BONUS_CAPACITY, bonusFormat_, {static_cast<int>(trophy.bonus)});
    bonusLabel_->setText(std::u16string(text));
}

// Opened by something other than an award, or with its trophies already
// shown, the notice has nothing new to say and goes again at once rather
// than repeat the last trophy.
void gcWindow_TrophyGet::onShown() {
    if (!showingTrophy_) hide(true);
}

void gcWindow_TrophyGet::onHidden() {
    gcGameAccess* game = gameAccess();
    if (game == nullptr) return;
    if (showingTrophy_ && game->levelPlaying()) game->sendMessage("gameplay::resume");
    requeueIfWaiting();
}

// Each award queues one showing; a showing that found the window already
// open, or a queue emptied by a level start, would leave trophies waiting
// with no showing to take them.
void gcWindow_TrophyGet::requeueIfWaiting() {
    KCWindowManager& windows = gameAccess()->windowManager();
    const auto& queue = windows.queue();
    auto queued = static_cast<std::size_t>(std::count(queue.begin(), queue.end(), this));
    if (!queue.empty() && queue.front() == this) --queued;  // the showing that ends now
    if (queued < waiting_.size()) windows.queueWindow(name());
}

void gcWindow_TrophyGet::renderOverlay() {
    drawText(titlePlace_, title_);
    drawText(descriptionPlace_, description_);
}

void gcWindow_TrophyGet::drawText(const TextPlace& place, const std::u16string& text) {
    KC_FONT* font = place.style.apply();
    if (font == nullptr || text.empty()) return;
    const glm::vec3 at = worldTransform(transform()).position;
    font->drawText(static_cast<int>(std::lround(at.x + place.shift.x)),
                   static_cast<int>(std::lround(at.y + place.shift.y)), text);
}

void gcWindow_TrophyGet::onCommand(int id) {
    if (id != CLOSE_BUTTON) return;
    gcGameAccess* game = gameAccess();
    if (game == nullptr) return;
    if (KCWindow* shown = game->windowManager().findShownWindow(NAME)) shown->hide();
}

}  // namespace nonograms
