#include "game/screens/gcWindow_ConfirmEx.h"

#include "engine/core/KCPropertyMap.h"
#include "engine/graphics/KCFontRegistry.h"
#include "engine/graphics/KC_FONT.h"
#include "engine/gui/KC_GUI_WLABEL.h"

namespace nonograms {

namespace {

const KAD::KCFontRegistry* gFonts = nullptr;

}  // namespace

void gcWindow_ConfirmEx::setFonts(const KAD::KCFontRegistry* fonts) { gFonts = fonts; }

void gcWindow_ConfirmEx::readSettings(const pugi::xml_node& settings) {
    KAD::KCPropertyMap values;
    values.load(settings);
    extraFontName_ = values.value("font_extra_text").asString;
}

void gcWindow_ConfirmEx::onResourcesLoaded() {
    extraFont_ = gFonts != nullptr ? gFonts->find(extraFontName_) : nullptr;
}

void gcWindow_ConfirmEx::render() {
    KCWindow_Confirm::render();
    if (extraFont_ == nullptr || extraText_.empty()) return;
    // The extra line takes the message's colour, faded with the window; the
    // font is shared, so its colour is set for every draw.
    if (messageLabel() != nullptr) extraFont_->quad().setColor(messageLabel()->font().color);
    KAD::KS_TRANSFORM3_AUTO place;
    place.parent = &transform();
    place.position = {extraOffset_.x, extraOffset_.y, 0.0f};
    extraFont_->drawAt(place, extraText_);
}

}  // namespace nonograms
