/*
 * Runs the one-line text edit. readKeys fills the limits, colour, alignment and margins from the
 * layout element, and acquireTextures sizes the input area from the background. buttonPressed
 * either moves the focus or passes keys to edit, which moves the caret or deletes by whole
 * surrogate pairs and lets insertTyped add one typed character after checking the limits. update
 * blinks the caret while the box is focused, and draw places the text by its alignment.
 */
#include "engine/gui/KC_GUI_LINEBOX.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/platform/KKeyStates.h"
#include "engine/resources/KUtf.h"
#include "engine/resources/KXmlValue.h"

#include <algorithm>
#include <cmath>

namespace KAD {

namespace {

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The units of the character that ends at `end` (1, or 2 for a pair).
std::size_t unitsBefore(const std::u16string& text, std::size_t end) {
    return end >= 2 && isLowSurrogate(text[end - 1]) && isHighSurrogate(text[end - 2]) ? 2 : 1;
}

// The units of the character that starts at at: 2 only for a whole pair, so a lone surrogate moves
// or deletes as one unit.
std::size_t unitsAt(const std::u16string& text, std::size_t at) {
    return at + 1 < text.size() && isHighSurrogate(text[at]) && isLowSurrogate(text[at + 1]) ? 2 : 1;
}

// The first character of the typed text, whole or not at all: a pair split
// by the input state would leave a lone surrogate in the name.
std::u16string firstCharacter(std::u16string_view typed) {
    if (typed.empty() || isLowSurrogate(typed[0])) return {};
    if (!isHighSurrogate(typed[0])) return std::u16string(1, typed[0]);
    if (typed.size() < 2 || !isLowSurrogate(typed[1])) return {};
    return std::u16string(typed.substr(0, 2));
}

int limitFromData(std::int32_t value, int none) { return value > 0 ? value : none; }

}  // namespace

KC_GUI_LINEBOX::KC_GUI_LINEBOX(std::string textureName, std::string fontName, std::string fontTexture)
    : KC_GUI_OBJECT(GUI_TYPE::LINEBOX),
      backgroundTexture_(std::move(textureName)),
      font_(std::move(fontName), std::move(fontTexture)) {
    background_.transform->parent = &transform;
    inputTransform_.parent = &transform;
    inputArea_.transform = &inputTransform_;
}

std::unique_ptr<KC_GUI_OBJECT> KC_GUI_LINEBOX::create(const pugi::xml_node& element) {
    const char* required[] = {"TEXTURE", "FONT", "FONT_TEXTURE"};
    for (const char* key : required) {
        if (!element.attribute(key)) return nullptr;
    }
    auto box = std::make_unique<KC_GUI_LINEBOX>(attrText(element, "TEXTURE"), attrText(element, "FONT"),
                                                attrText(element, "FONT_TEXTURE"));
    box->readKeys(element);
    return box;
}

void KC_GUI_LINEBOX::readKeys(const pugi::xml_node& element) {
    maxLength = limitFromData(attrInt(element, "MAXLEN"), kNoLimit);
    maxPixelWidth = limitFromData(attrInt(element, "MAXLENPIX"), kNoPixelLimit);
    text_ = utf8ToUtf16(attrText(element, "TEXT"));
    // A given blink time also starts the caret shown; update hides it again whenever the box lacks
    // the focus.
    if (element.attribute("CARRY_BLINK_TIME")) {
        blinkPeriod = attrFloat(element, "CARRY_BLINK_TIME");
        caretShown_ = true;
    }
    if (element.attribute("FONT_COLOR")) textToBytes4(attrText(element, "FONT_COLOR"), fontColor);
    const std::string align = attrText(element, "ALIGNMENT");
    // Any other or missing alignment name leaves the text on the left.
    alignment = align == "RIGHT" ? HS_MR : align == "CENTER" ? HS_MID : HS_ML;
    const std::vector<std::string> margins = splitText(elementText(element.child("INPUT_AREA")), " ");
    // Fewer than four numbers in INPUT_AREA keep the default margins; the order is left, top,
    // right, bottom.
    if (margins.size() >= 4) {
        marginLeft = textToFloat(margins[0]);
        marginTop = textToFloat(margins[1]);
        marginRight = textToFloat(margins[2]);
        marginBottom = textToFloat(margins[3]);
    }
}

void KC_GUI_LINEBOX::acquireTextures() {
    background_.setTexture(backgroundTexture_.acquire());
    background_.setHotSpot(HS_MID);
    font_.acquire();
    if (KC_FONT* font = font_.font()) {
        font->quad().transform->parent = &transform;
        font->alignment = HS_ML;
    }
    placeInputArea();
    applyAlpha(alpha);
}

void KC_GUI_LINEBOX::releaseTextures() {
    backgroundTexture_.release();
    background_.KC_MESH::setTexture(backgroundTexture_.get());  // keeps the size it had
    font_.release();
}

void KC_GUI_LINEBOX::placeInputArea() {
    inputArea_.width = background_.width() - marginLeft - marginRight;
    inputArea_.height = background_.height() - marginTop - marginBottom;
    // The area sits off-centre by half the margin difference: a 200 by 40 background with left 10,
    // right 4, top and bottom 4 gives a 186 by 32 area centred 3 pixels right.
    inputTransform_.position = {(marginLeft - marginRight) / 2.0f, (marginTop - marginBottom) / 2.0f, 0.0f};
    inputTransform_.pivot = {inputArea_.width / 2.0f, inputArea_.height / 2.0f, 0.0f};
}

float KC_GUI_LINEBOX::inputWidth() const { return inputArea_.width; }

void KC_GUI_LINEBOX::applyAlpha(float value) { applyMeshAlpha(background_, value); }

bool KC_GUI_LINEBOX::fits(std::u16string_view text) const {
    if (maxLength != kNoLimit && text.size() > static_cast<std::size_t>(maxLength)) return false;
    if (font_.font() == nullptr) return true;  // measured once the font is held
    const float w = font_.width(text);
    // The text must be strictly narrower than the input area and no wider than the pixel limit.
    return w < inputWidth() && w <= static_cast<float>(maxPixelWidth);
}

bool KC_GUI_LINEBOX::setText(const std::u16string& text) {
    if (!fits(text)) return false;
    text_ = text;
    caret_ = 0;
    return true;
}

void KC_GUI_LINEBOX::showCaret() {
    caretShown_ = true;
    blinkTimer_ = blinkPeriod;
}

void KC_GUI_LINEBOX::update() {
    if (!focused) {
        caretShown_ = false;
        return;
    }
    blinkTimer_ -= gFrameDelta;
    // The timer restarts at the full period on each flip, so the caret spends blinkPeriod shown
    // and blinkPeriod hidden.
    if (blinkTimer_ <= 0.0f) {
        blinkTimer_ = blinkPeriod;
        caretShown_ = !caretShown_;
    }
}

KS_GUI_EVENT* KC_GUI_LINEBOX::buttonPressed() {
    const KS_INPUT* input = inputState();
    if (input == nullptr) return nullptr;
    if (input->lastKey == VK_LBUTTON) {
        // Only the frame in which the button goes down counts, and a click outside the input area
        // drops the focus without an event.
        if (!leftButtonWentDown()) return nullptr;
        focused = inputArea_.contains(static_cast<float>(livePointerX()), static_cast<float>(livePointerY()));
        return focused ? report(GUI_EVENT::PRESSED) : nullptr;
    }
    if (!focused) return nullptr;
    // Only an insertion reports a change; backspace, delete and the arrows make edit return false.
    return edit(input->lastKey) ? report(GUI_EVENT::VALUE_CHANGED) : nullptr;
}

bool KC_GUI_LINEBOX::edit(int key) {
    const auto caret = static_cast<std::size_t>(caret_);
    switch (key) {
        case VK_BACK:
            if (caret > 0) {
                const std::size_t n = unitsBefore(text_, caret);
                // With the text "a" followed by one surrogate pair, a caret at 3 erases two units
                // from index 1 and lands at 1.
                text_.erase(caret - n, n);
                caret_ -= static_cast<int>(n);
            }
            break;
        case VK_LEFT:
            if (caret > 0) caret_ -= static_cast<int>(unitsBefore(text_, caret));
            break;
        case VK_RIGHT:
            if (caret < text_.size()) caret_ += static_cast<int>(unitsAt(text_, caret));
            break;
        case VK_DELETE:
            if (caret < text_.size()) text_.erase(caret, unitsAt(text_, caret));
            break;
        default:
            if (!insertTyped(key)) return false;
            showCaret();
            return true;
    }
    // Every editing key shows the caret again for a full period, so it does not vanish right after
    // a move.
    showCaret();
    return false;
}

bool KC_GUI_LINEBOX::insertTyped(int key) {
    const KS_INPUT* input = inputState();
    const std::u16string typed = firstCharacter(input->typedText);
    // A tab, an empty or broken typed character, or a key that types no text inserts nothing.
    if (typed.empty() || typed[0] == u'\t' || !keyTypesText(key)) return false;
    if (maxLength != kNoLimit && text_.size() + typed.size() > static_cast<std::size_t>(maxLength)) return false;
    const float textWidth = font_.width(text_);
    if (textWidth >= static_cast<float>(maxPixelWidth)) return false;
    if (excluded.find(typed) != std::u16string::npos) return false;
    // Room must remain for twice the new character's advance: with a 186-pixel area, 170 pixels of
    // text and an advance of 9, 170 + 18 = 188 refuses it.
    if (!(inputWidth() > textWidth + 2.0f * font_.advance(typed[0]))) return false;
    text_.insert(static_cast<std::size_t>(caret_), typed);
    caret_ += static_cast<int>(typed.size());
    return true;
}

KS_GUI_EVENT* KC_GUI_LINEBOX::pointerMoved() {
    // A request is used up by the first pointer move, which sets the focus whatever the pointer's
    // position.
    if (!focusRequest_) return nullptr;
    focusRequest_ = false;
    focused = true;
    return report(GUI_EVENT::TEXT_LINE);
}

float KC_GUI_LINEBOX::textStartX() const {
    const float half = inputWidth() / 2.0f;
    // Left-aligned text starts kTextInset in from the area's left edge, so a 200-pixel area gives
    // 10 - 100 = -90. Centred text starts half its width left of the middle.
    if (alignment == HS_MID) return -font_.width(text_) / 2.0f;
    if (alignment == HS_MR) return kTextInset + half - font_.width(text_);
    return kTextInset - half;
}

void KC_GUI_LINEBOX::draw() {
    if (!visible) return;
    background_.draw();
    KC_FONT* font = font_.font();
    if (font == nullptr) return;
    // The colour's top byte is scaled by the widget alpha: 0xFF at 0.5 gives lround(127.5) = 128.
    // It is capped at 255 and put back over the low three bytes.
    const auto fade = static_cast<std::uint32_t>(std::lround(static_cast<float>(fontColor >> 24) * alpha));
    font->quad().setColor((fontColor & 0x00FFFFFFu) | (std::min(fade, 255u) << 24));
    const float x = textStartX();
    font->drawText(static_cast<int>(x), 0, text_);
    if (caretShown_ && focused) {
        // The caret goes at the width of the text before it, shifted left by kCaretShift.
        const float caretX = x + font_.width(std::u16string_view(text_).substr(0, caret_)) - kCaretShift;
        font->drawText(static_cast<int>(caretX), 0, u"|");
    }
}

}  // namespace KAD
