#pragma once
// The yes/no question: element 2 is the message, 3 answers yes, 4 no and 5
// closes without an answer. Both result handlers hear every answer, then the
// window hides itself.
//
// The message label's text, once localized, is a format ("Buy %s for %s
// coins?"); the caller fills it with texts such as a pack's name or a price
// written out in decimal. Those texts are always arguments, never formats,
// so a name holding "%s" shows as it stands.

#include "engine/graphics/KWideFormat.h"
#include "engine/windows/KCWindow.h"
#include "engine/windows/KIConfirmWindow.h"

#include <initializer_list>
#include <string>

namespace KAD {

class KC_GUI_WLABEL;

class KCWindow_Confirm : public KCWindow, public KIConfirmWindow {
public:
    static constexpr int MESSAGE_ID = 2;
    static constexpr int YES_ID = 3;
    static constexpr int NO_ID = 4;
    static constexpr int CLOSE_ID = 5;
    // The longest message is one character shorter: the formatter keeps room
    // for its terminating zero.
    static constexpr int kMessageCapacity = 512;

    // Hears 1 for yes, -1 for no and 0 for close.
    using AnswerHandler = Closure<void(int answer)>;

    void setResultHandler(ResultHandler handler) override { result_ = std::move(handler); }
    void setAnswerHandler(AnswerHandler handler) { answer_ = std::move(handler); }

    void onGuiLoaded(const pugi::xml_node& gui) override;
    void onCommand(int id) override;
    // Escape answers no, unless the window file names another element.
    bool onEscape() override;

    // Writes the message format filled with the arguments into the message
    // label. The format is the label's text as it was at the first call;
    // later calls start from it again, not from the last message. A format
    // whose placeholders do not match the arguments is shown as it stands;
    // a message longer than the buffer is cut. Returns the formatter's result
    // (the length, -1 when cut, kFormatMismatch); 0 without a message label.
    int formatMessage(std::initializer_list<KFormatArg> args);

    KC_GUI_WLABEL* messageLabel() const { return message_; }

private:
    void answer(bool confirmed, int value);

    ResultHandler result_;
    AnswerHandler answer_;
    KC_GUI_WLABEL* message_ = nullptr;
    std::u16string format_;
    bool formatTaken_ = false;
};

}  // namespace KAD
