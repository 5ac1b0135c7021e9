#pragma once
// The one-line text edit (player names): a background, a caret that blinks
// while the box has the focus, and typing limited by a character count, a
// pixel width, the input area and a set of excluded characters. A click in
// the input area takes the focus; a click elsewhere gives it up.

#include "engine/graphics/KC_QUAD.h"
#include "engine/gui/KCGuiFont.h"
#include "engine/gui/KCGuiTexture.h"
#include "engine/gui/KC_GUI_OBJECT.h"
#include "engine/gui/KS_TOUCH_AREA.h"

#include <pugixml.hpp>

#include <climits>
#include <memory>
#include <string>

namespace KAD {

class KC_GUI_LINEBOX : public KC_GUI_OBJECT {
public:
    static constexpr int kNoLimit = -1;
    static constexpr int kNoPixelLimit = INT_MAX;
    static constexpr float kDefaultBlink = 0.5f;
    static constexpr float kDefaultMargin = 4.0f;
    // Half of the inset that keeps the text off the box's edge.
    static constexpr float kTextInset = 10.0f;
    static constexpr float kCaretShift = 2.0f;

    KC_GUI_LINEBOX(std::string textureName, std::string fontName, std::string fontTexture);

    // "LINEBOX": needs "TEXTURE", "FONT" and "FONT_TEXTURE".
    static std::unique_ptr<KC_GUI_OBJECT> create(const pugi::xml_node& element);

    void update() override;
    void draw() override;
    // A left click moves the focus; other keys edit while focused.
    KS_GUI_EVENT* buttonPressed() override;
    // Honours a focus request.
    KS_GUI_EVENT* pointerMoved() override;
    float width() const override { return background_.width(); }
    float height() const override { return background_.height(); }
    KS_TEXTURE* texture() const override { return background_.texture; }
    void acquireTextures() override;
    void releaseTextures() override;
    void applyAlpha(float value) override;

    const std::u16string& text() const { return text_; }
    // Refused (false) when the text is longer than the limits allow; the
    // caret goes to the start.
    bool setText(const std::u16string& text);
    // The next pointer move gives the box the focus (event 11).
    void requestFocus() { focusRequest_ = true; }
    int caret() const { return caret_; }
    bool caretShown() const { return caretShown_; }

    int maxLength = kNoLimit;  // UTF-16 units
    int maxPixelWidth = kNoPixelLimit;
    std::u16string excluded;
    std::uint32_t fontColor = 0xFF000000;
    int alignment = 3;  // hot-spot code: 3 left, 4 centre, 5 right
    float marginLeft = kDefaultMargin, marginTop = kDefaultMargin;
    float marginRight = kDefaultMargin, marginBottom = kDefaultMargin;
    float blinkPeriod = kDefaultBlink;

private:
    void readKeys(const pugi::xml_node& element);
    void placeInputArea();
    float inputWidth() const;
    float textStartX() const;
    // The edit a key makes; true when the text changed by an insertion.
    bool edit(int key);
    bool insertTyped(int key);
    bool fits(std::u16string_view text) const;
    void showCaret();

    std::u16string text_;
    int caret_ = 0;
    KCGuiTexture backgroundTexture_;
    KC_QUAD background_;
    KCGuiFont font_;
    KS_TRANSFORM3_AUTO inputTransform_, textTransform_;
    KS_TOUCH_AREA inputArea_;
    bool caretShown_ = false;
    float blinkTimer_ = 0.0f;
    bool focusRequest_ = false;
};

}  // namespace KAD
