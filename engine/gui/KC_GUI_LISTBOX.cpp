/*
 * Runs the text list. readKeys sets counts, margins, colours and an optional row picture, then
 * adds the ITEMS children through addItem. acquireTextures sizes the touch area from the panel.
 * pointerMoved gives the focus while the pointer is over the panel, and only then do clicks pick a
 * row and released arrows move the selection. selected_ may point past the items, and selected()
 * turns that into kNoSelection.
 */
#include "engine/gui/KC_GUI_LISTBOX.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/platform/KKeyStates.h"
#include "engine/resources/KUtf.h"
#include "engine/resources/KXmlValue.h"

#include <algorithm>
#include <cmath>

namespace KAD {

namespace {

void takeTexture(KC_QUAD& quad, KCGuiTexture& texture) {
    quad.setTexture(texture.acquire());
    quad.setHotSpot(HS_MID);
}

void giveTexture(KC_QUAD& quad, KCGuiTexture& texture) {
    texture.release();
    quad.KC_MESH::setTexture(texture.get());  // keeps the size it had
}

// False when there is no input state, so the arrows do nothing then.
bool keyWentUp(int code) {
    const KS_INPUT* input = inputState();
    return input != nullptr && keyReleased(input->keys[code]);
}

}  // namespace

KC_GUI_LISTBOX::KC_GUI_LISTBOX(std::string panelTexture, std::string selectTexture, std::string fontName,
                               std::string fontTexture)
    : KC_GUI_OBJECT(GUI_TYPE::LISTBOX),
      panelTexture_(std::move(panelTexture)),
      selectTexture_(std::move(selectTexture)),
      font_(std::move(fontName), std::move(fontTexture)) {
    // All three quads hang off the widget's transform, and the touch area follows the
    // background's, so layout moves them together.
    for (KC_QUAD* quad : {&background_, &row_, &selection_}) quad->transform->parent = &transform;
    area_.transform = background_.transform;
}

std::unique_ptr<KC_GUI_OBJECT> KC_GUI_LISTBOX::create(const pugi::xml_node& element) {
    const char* required[] = {"LIST_TEXTURE", "PANEL_TEXTURE", "SLIDER12_TEXTURE", "FONT", "FONT_TEXTURE"};
    for (const char* key : required) {
        if (!element.attribute(key)) return nullptr;
    }
    auto list = std::make_unique<KC_GUI_LISTBOX>(attrText(element, "PANEL_TEXTURE"), attrText(element, "LIST_TEXTURE"),
                                                 attrText(element, "FONT"), attrText(element, "FONT_TEXTURE"));
    list->readKeys(element);
    return list;
}

void KC_GUI_LISTBOX::readKeys(const pugi::xml_node& element) {
    if (element.attribute("VISIBLE_COUNT"))
        visibleCount = std::clamp(attrInt(element, "VISIBLE_COUNT"), 1, kMaxRows);  // 0 rows would divide by 0
    const std::int32_t rows = attrInt(element, "MAX_ROW");
    // A MAX_ROW of zero, a negative one or none at all means no limit. It is read before the items
    // so that addItem applies it.
    maxRows = rows > 0 ? rows : kNoRowLimit;
    leftMargin = static_cast<float>(attrInt(element, "LEFT_MARGIN"));
    upperMargin = static_cast<float>(attrInt(element, "UPPER_MARGIN"));
    if (element.attribute("FONT_COLOR")) textToBytes4(attrText(element, "FONT_COLOR"), textColor);
    if (element.attribute("FONT_SELECTED_COLOR")) textToBytes4(attrText(element, "FONT_SELECTED_COLOR"), selectedColor);
    // A row picture is used only when both ROW_TEXTURE and DRAW_COUNT are present.
    if (element.attribute("ROW_TEXTURE") && element.attribute("DRAW_COUNT"))
        rowTexture_ = std::make_unique<KCGuiTexture>(attrText(element, "ROW_TEXTURE"));
    for (const pugi::xml_node& item : element.child("ITEMS").children()) addItem(elementText(item));
}

void KC_GUI_LISTBOX::acquireTextures() {
    takeTexture(background_, panelTexture_);
    takeTexture(selection_, selectTexture_);
    if (hasRows()) takeTexture(row_, *rowTexture_);
    font_.acquire();
    if (KC_FONT* font = font_.font()) {
        font->quad().transform->parent = &transform;
        font->alignment = HS_ML;
    }
    area_.width = background_.width();
    area_.height = background_.height();
    applyAlpha(alpha);
}

void KC_GUI_LISTBOX::releaseTextures() {
    giveTexture(background_, panelTexture_);
    giveTexture(selection_, selectTexture_);
    if (hasRows()) giveTexture(row_, *rowTexture_);
    font_.release();
}

void KC_GUI_LISTBOX::applyAlpha(float value) {
    for (KC_QUAD* quad : {&background_, &row_, &selection_}) {
        // Quads with no vertices are skipped, so a list without a row picture leaves row_
        // untouched.
        if (quad->vertexCount > 0) applyMeshAlpha(*quad, value);
    }
}

float KC_GUI_LISTBOX::rowHeight() const {
    if (hasRows() && row_.height() > 0.0f) return row_.height();
    // Without a usable row picture the panel is split evenly: a 120-pixel panel with 3 visible
    // rows gives 40.
    return background_.height() / static_cast<float>(visibleCount);
}

void KC_GUI_LISTBOX::addItem(const std::string& utf8) {
    const auto count = static_cast<int>(items_.size());
    // Both the hard cap and maxRows refuse extra items without a signal.
    if (count >= kMaxRows || (maxRows != kNoRowLimit && count >= maxRows)) return;
    items_.push_back(utf8ToUtf16(utf8));
}

void KC_GUI_LISTBOX::clearItems() {
    items_.clear();
    // Resetting to 0 means the first item added afterwards reads as selected.
    selected_ = 0;
}

bool KC_GUI_LISTBOX::stepByKey(int arrowCode) {
    if (arrowCode != VK_UP && arrowCode != VK_DOWN) return false;
    moveSelection(arrowCode == VK_UP ? -1 : 1);
    return true;
}

void KC_GUI_LISTBOX::focusBox(glm::vec2& topLeft, glm::vec2& size) const {
    size = {background_.width(), background_.height()};
    topLeft = glm::vec2(worldTransform(transform).position) - size * 0.5f;
}

std::u16string KC_GUI_LISTBOX::selectedText() const {
    const int index = selected();
    return index == kNoSelection ? std::u16string() : items_[static_cast<std::size_t>(index)];
}

bool KC_GUI_LISTBOX::selectByText(const std::u16string& text) {
    // Scans from the end, so with duplicates the last matching item wins.
    for (int i = static_cast<int>(items_.size()) - 1; i >= 0; --i) {
        if (items_[static_cast<std::size_t>(i)] == text) {
            selected_ = i;
            return true;
        }
    }
    return false;
}

std::u16string KC_GUI_LISTBOX::firstItem() const { return items_.empty() ? std::u16string() : items_.front(); }

void KC_GUI_LISTBOX::moveSelection(int by) {
    const int last = static_cast<int>(items_.size()) - 1;
    // From no selection, a step down reaches 0 (-1 + 1) and a step up is clamped to 0 (-2 to 0);
    // an empty list keeps nothing selected.
    selected_ = last < 0 ? kNoSelection : std::clamp(selected() + by, 0, last);
}

KS_GUI_EVENT* KC_GUI_LISTBOX::pointerMoved() {
    focused = area_.contains(static_cast<float>(pointerX), static_cast<float>(pointerY));
    return nullptr;
}

KS_GUI_EVENT* KC_GUI_LISTBOX::buttonPressed() {
    const float rowH = rowHeight();
    // Clicks count only while focused, on the frame the left button goes down, and with a positive
    // row height.
    if (!focused || !leftButtonWentDown() || !(rowH > 0.0f)) return nullptr;
    const float top = worldTransform(transform).position.y - background_.height() / 2.0f;
    // Rows are counted from the panel's top: a centre of 100 and a height of 120 put the top at
    // 40, so a pointer at 95 gives trunc(55 / 40) = 1.
    const float row = std::trunc((static_cast<float>(livePointerY()) - top) / rowH);
    const int last = static_cast<int>(items_.size()) - 1;
    // Clamping maps a click above the panel to the first item and a click below the last item to
    // the last.
    selected_ = last < 0 ? kNoSelection : static_cast<int>(std::clamp(row, 0.0f, static_cast<float>(last)));
    return report(GUI_EVENT::PRESSED);
}

KS_GUI_EVENT* KC_GUI_LISTBOX::buttonReleased() {
    if (!focused) return nullptr;
    // Each arrow released in this frame moves the selection one step, down before up.
    if (keyWentUp(VK_DOWN)) moveSelection(1);
    if (keyWentUp(VK_UP)) moveSelection(-1);
    return nullptr;
}

void KC_GUI_LISTBOX::draw() {
    if (!visible) return;
    background_.draw();
    const float rowH = rowHeight(), halfH = background_.height() / 2.0f;
    const int rows = std::min(static_cast<int>(items_.size()), visibleCount);
    KC_FONT* font = font_.font();
    for (int i = 0; i < rows; ++i) {
        // Row centres are measured from the panel's top: a row height of 40 and a half height of
        // 60 put rows 0, 1 and 2 at -40, 0 and 40.
        const float y = static_cast<float>(i) * rowH - halfH + rowH / 2.0f;
        if (hasRows()) row_.drawAt(0.0f, y);
        if (i == selected()) selection_.drawAt(0.0f, y);
        // Without a font the row and selection pictures still draw, but no text.
        if (font == nullptr) continue;
        font->quad().setColor(i == selected() ? selectedColor : textColor);
        // Drawn as they stand: a "%" in a player's name is just a character.
        font->drawText(static_cast<int>(leftMargin - background_.width() / 2.0f), static_cast<int>(y + upperMargin),
                       items_[static_cast<std::size_t>(i)]);
    }
}

}  // namespace KAD
