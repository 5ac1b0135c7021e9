#pragma once
// A list of text rows (player profiles): a background, up to a visible count
// of rows, one selected row picked by a click or moved by the up and down
// arrows. The selection is -1 (none) or an index of the items, so an empty
// list selects nothing.

#include "engine/graphics/KC_QUAD.h"
#include "engine/gui/KCGuiFont.h"
#include "engine/gui/KCGuiTexture.h"
#include "engine/gui/KC_GUI_OBJECT.h"
#include "engine/gui/KS_TOUCH_AREA.h"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

namespace KAD {

class KC_GUI_LISTBOX : public KC_GUI_OBJECT {
public:
    static constexpr int kNoSelection = -1;
    static constexpr int kDefaultVisibleCount = 3;
    static constexpr int kNoRowLimit = -1;
    // More rows than this in one list are damage, not design.
    static constexpr int kMaxRows = 4096;

    KC_GUI_LISTBOX(std::string panelTexture, std::string selectTexture, std::string fontName, std::string fontTexture);

    // "LISTBOX": needs "LIST_TEXTURE", "PANEL_TEXTURE", "SLIDER12_TEXTURE",
    // "FONT" and "FONT_TEXTURE".
    static std::unique_ptr<KC_GUI_OBJECT> create(const pugi::xml_node& element);

    void draw() override;
    // A left click on a row selects it.
    KS_GUI_EVENT* buttonPressed() override;
    // The up and down arrows move the selection while the pointer is over the list.
    KS_GUI_EVENT* buttonReleased() override;
    // The list has the focus while the pointer is over it.
    KS_GUI_EVENT* pointerMoved() override;
    float width() const override { return background_.width(); }
    float height() const override { return background_.height(); }
    KS_TEXTURE* texture() const override { return background_.texture; }
    void acquireTextures() override;
    void releaseTextures() override;
    void applyAlpha(float value) override;
    bool takesKeyFocus() const override { return visible && enabled && !items_.empty(); }
    // The up and down arrows move the selection.
    bool stepByKey(int arrowCode) override;
    // The panel, centred on the list's position.
    void focusBox(glm::vec2& topLeft, glm::vec2& size) const override;

    // Ignored once the list holds its maximum number of rows.
    void addItem(const std::string& utf8);
    const std::vector<std::u16string>& items() const { return items_; }
    int selected() const { return selected_ < static_cast<int>(items_.size()) ? selected_ : kNoSelection; }
    // Empty when nothing is selected.
    std::u16string selectedText() const;
    // Empties the list; the next item added is selected.
    void clearItems();
    // Selects nothing until an item is chosen (no current profile, say).
    void selectNone() { selected_ = kNoSelection; }
    // Selects the last item equal to the text; false when there is none.
    bool selectByText(const std::u16string& text);
    // Empty for an empty list.
    std::u16string firstItem() const;
    float rowHeight() const;

    int visibleCount = kDefaultVisibleCount;
    int maxRows = kNoRowLimit;
    float leftMargin = 0.0f, upperMargin = 0.0f;
    std::uint32_t textColor = 0xFF000000, selectedColor = 0xFF000000;

private:
    void readKeys(const pugi::xml_node& element);
    void moveSelection(int by);
    bool hasRows() const { return rowTexture_ != nullptr; }

    std::vector<std::u16string> items_;
    int selected_ = 0;
    KCGuiTexture panelTexture_, selectTexture_;
    std::unique_ptr<KCGuiTexture> rowTexture_;  // null without row pictures
    KC_QUAD background_, row_, selection_;
    KCGuiFont font_;
    KS_TOUCH_AREA area_;
};

}  // namespace KAD
