#pragma once
// The one-line name entry: line box 2, OK button 3, cancel 4 and an error
// label 5. Names hold letters, digits and other characters outside a fixed
// set of punctuation, which cannot be typed at all. After every release the
// window asks the opener's validator about the text: OK is enabled only for
// a text that is not empty and passes; a rejected text turns the error colour
// and shows the error label, an empty one never does.

#include "engine/windows/KCWindow.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace KAD {

class KC_GUI_LINEBOX;

class KCWindow_Editbox : public KCWindow {
public:
    static constexpr int LINEBOX_ID = 2;
    static constexpr int OK_ID = 3;
    static constexpr int CANCEL_ID = 4;
    static constexpr int ERROR_ID = 5;
    // Space, then punctuation that would break file names, formats and markup.
    static constexpr std::u16string_view kExcluded = u" \\*/.-+=_?&^!@#$%(){}[]|><,`~;:";
    static constexpr std::uint32_t kDefaultTextColor = 0xFFFFFFFFu;
    static constexpr std::uint32_t kDefaultErrorColor = 0xFFFF0000u;

    // Hears true and the text for OK, false and the text for cancel.
    using ResultHandler = Closure<void(bool ok, const std::u16string& text)>;
    // True when the text is acceptable (a profile name not yet taken, say).
    using Validator = Closure<bool(const std::u16string& text)>;

    void setResultHandler(ResultHandler handler) { result_ = std::move(handler); }
    void setValidator(Validator validator) { validator_ = std::move(validator); }

    void onGuiLoaded(const pugi::xml_node& gui) override;
    // "param" entries "text_color" and "text_color_error": hexadecimal ARGB.
    void readSettings(const pugi::xml_node& settings) override;
    // Each show starts empty, in the text colour, with OK disabled.
    void onBeforeShow() override;
    void onShown() override;
    bool onButtonUp(int code) override;
    void onCommand(int id) override;
    // Escape cancels.
    bool onEscape() override;

    // Null when the layout has no line box 2; the opener sets its maxLength.
    KC_GUI_LINEBOX* lineBox() const { return lineBox_; }
    const std::u16string& text() const;
    std::uint32_t textColor() const { return textColor_; }
    std::uint32_t errorColor() const { return errorColor_; }

private:
    void validate();
    // Enables or disables OK; the error label shows only for a refused text.
    void updateOk(bool enabled);

    KC_GUI_LINEBOX* lineBox_ = nullptr;
    KC_GUI_OBJECT* ok_ = nullptr;
    KC_GUI_OBJECT* errorLabel_ = nullptr;
    std::uint32_t textColor_ = kDefaultTextColor;
    std::uint32_t errorColor_ = kDefaultErrorColor;
    ResultHandler result_;
    Validator validator_;
};

}  // namespace KAD
