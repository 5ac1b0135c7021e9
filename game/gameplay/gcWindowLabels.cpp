/*
 * Finds window labels by GUI id and writes text into them, and gcTemplateLabel formats a number
 * into a label's own text. Any id that is missing or names a non-label object is skipped quietly.
 */
#include "game/gameplay/gcWindowLabels.h"

#include "engine/graphics/KTimeText.h"
#include "engine/graphics/KWideFormat.h"
#include "engine/gui/KC_GUI_WLABEL.h"
#include "engine/windows/KCWindow.h"

namespace nonograms {

namespace {

constexpr int kTextCapacity = 256;

}  // namespace

KAD::KC_GUI_WLABEL* gcFindLabel(KAD::KCWindow& window, int id) {
    KAD::KC_GUI_OBJECT* object = window.gui().find(id);
    // The type tag is checked first, so the static_cast below only ever sees a real label.
    if (object == nullptr || object->type != KAD::GUI_TYPE::WLABEL) return nullptr;
    return static_cast<KAD::KC_GUI_WLABEL*>(object);
}

void gcSetLabel(KAD::KCWindow& window, int id, std::u16string text) {
    if (KAD::KC_GUI_WLABEL* label = gcFindLabel(window, id)) label->setText(std::move(text));
}

void gcSetLabelNumber(KAD::KCWindow& window, int id, int value) {
    char16_t text[kTextCapacity];
    KAD::formatWide(text, kTextCapacity, u"%d", {value});
    gcSetLabel(window, id, text);
}

void gcSetLabelTime(KAD::KCWindow& window, int id, float seconds) { gcSetLabel(window, id, KAD::timeText(seconds)); }

void gcTemplateLabel::attach(KAD::KC_GUI_WLABEL* label) {
    label_ = label;
    // Dropping the old template makes the next fill read the new label's text.
    template_.clear();
    taken_ = false;
}

void gcTemplateLabel::fill(int number) {
    if (label_ == nullptr) return;
    if (!taken_) {
        template_ = label_->text();
        taken_ = true;
    }
    char16_t text[kTextCapacity];
    const int result = KAD::formatWide(text, kTextCapacity, template_, {number});
    // When the template does not take one number, its text is shown unchanged.
    label_->setText(result == KAD::kFormatMismatch ? template_ : std::u16string(text));
}

}  // namespace nonograms
