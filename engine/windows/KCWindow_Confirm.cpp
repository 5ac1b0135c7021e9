#include "engine/windows/KCWindow_Confirm.h"

#include "engine/gui/KC_GUI_WLABEL.h"

namespace KAD {

void KCWindow_Confirm::onGuiLoaded(const pugi::xml_node& /*gui*/) {
    message_ = dynamic_cast<KC_GUI_WLABEL*>(gui().find(MESSAGE_ID));
}

bool KCWindow_Confirm::onEscape() {
    if (escapeCommand()) return KCWindow::onEscape();
    runCommand(NO_ID);
    return true;
}

void KCWindow_Confirm::onCommand(int id) {
    switch (id) {
        case YES_ID:
            answer(true, 1);
            break;
        case NO_ID:
            answer(false, -1);
            break;
        case CLOSE_ID:
            answer(false, 0);
            break;
        default:
            break;
    }
}

void KCWindow_Confirm::answer(bool confirmed, int value) {
    // Copies: a handler may install the next question's handlers while it runs.
    const ResultHandler result = result_;
    const AnswerHandler answer = answer_;
    result(confirmed);
    answer(value);
    hide(false);
}

int KCWindow_Confirm::formatMessage(std::initializer_list<KFormatArg> args) {
    if (message_ == nullptr) return 0;
    // Taken late on purpose: the manager localizes the label after the
    // window is read, so only now does it hold the format of the language.
    if (!formatTaken_) {
        format_ = message_->text();
        formatTaken_ = true;
    }
    char16_t buffer[kMessageCapacity];
    const int written = formatWide(buffer, kMessageCapacity, format_, args);
    message_->setText(written == kFormatMismatch ? format_ : std::u16string(buffer));
    return written;
}

}  // namespace KAD
