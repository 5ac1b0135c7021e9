/*
 * Runs the name-entry window. After the layout loads it finds the line box, OK button and error
 * label, and hands the line box the characters it must refuse. Each show clears the text and
 * disables OK. Each button release outside a transition re-checks the text, which sets its colour,
 * OK and the error label. OK or cancel passes the text to the result handler, then hides the
 * window.
 */
#include "engine/windows/KCWindow_Editbox.h"

#include "engine/core/KCPropertyMap.h"
#include "engine/gui/KC_GUI_LINEBOX.h"

#include <charconv>

namespace KAD {

namespace {

// A colour written "FFFF0000" or "0xFFFF0000"; anything else keeps the default.
void readColor(const KCPropertyMap& settings, const char* key, std::uint32_t& color) {
    std::string_view text = settings.value(key).asString;
    // "0xFFFF0000" and "FFFF0000" both reach the parse as "FFFF0000", giving 0xFFFF0000.
    if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The whole text must be read as hexadecimal: "FFG0" stops at G and keeps the default, and
    // more than eight digits overflow and keep it too.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) color = value;
}

}  // namespace

void KCWindow_Editbox::onGuiLoaded(const pugi::xml_node& /*gui*/) {
    ok_ = gui().find(OK_ID);
    lineBox_ = dynamic_cast<KC_GUI_LINEBOX*>(gui().find(LINEBOX_ID));
    errorLabel_ = gui().find(ERROR_ID);
    if (lineBox_ != nullptr) lineBox_->excluded = kExcluded;
}

void KCWindow_Editbox::readSettings(const pugi::xml_node& settings) {
    KCPropertyMap values;
    values.load(settings);
    readColor(values, "text_color", textColor_);
    readColor(values, "text_color_error", errorColor_);
}

const std::u16string& KCWindow_Editbox::text() const {
    // Gives callers a reference that stays valid when the layout has no line box.
    static const std::u16string kNone;
    return lineBox_ != nullptr ? lineBox_->text() : kNone;
}

void KCWindow_Editbox::onBeforeShow() {
    if (lineBox_ != nullptr) {
        lineBox_->fontColor = textColor_;
        lineBox_->setText(u"");
    }
    updateOk(false);
}

void KCWindow_Editbox::onShown() {
    if (lineBox_ == nullptr) return;
    // The request is honoured by the next pointer pass; running one now
    // lets the player type at once, without moving the mouse first.
    lineBox_->requestFocus();
    gui().pointerMoved();
}

bool KCWindow_Editbox::onButtonUp(int code) {
    const bool taken = KCWindow::onButtonUp(code);
    if (!inTransition()) validate();
    return taken;
}

void KCWindow_Editbox::validate() {
    if (lineBox_ == nullptr) return;
    const std::u16string& entered = lineBox_->text();
    const Validator check = validator_;
    // Without a validator, any text that is not empty passes.
    const bool valid = !entered.empty() && (!check || check(entered));
    // An empty text keeps the normal colour even though it is not valid.
    lineBox_->fontColor = valid || entered.empty() ? textColor_ : errorColor_;
    updateOk(valid);
}

void KCWindow_Editbox::updateOk(bool enabled) {
    // The label is hidden first, so it shows only when OK is disabled for a text that is not
    // empty.
    if (errorLabel_ != nullptr) errorLabel_->setVisibleTree(false);
    if (ok_ != nullptr) ok_->setEnabled(enabled);
    if (!enabled && !text().empty() && errorLabel_ != nullptr) errorLabel_->setVisibleTree(true);
}

bool KCWindow_Editbox::onEscape() {
    runCommand(CANCEL_ID);
    return true;
}

void KCWindow_Editbox::onCommand(int id) {
    if (id != OK_ID && id != CANCEL_ID) return;
    // Copies: the handler may reopen or re-arm the window while it runs.
    const ResultHandler result = result_;
    // Copied so the text handed on stays fixed whatever the handler does to the line box.
    const std::u16string entered = text();
    result(id == OK_ID, entered);
    hide(false);
}

}  // namespace KAD
