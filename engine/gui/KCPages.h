#pragma once
// A paged grid: items laid out in pages of columns x rows, the pages side by
// side one page offset apart. The grid draws every item's layout through one
// layout of its own (so equal textures of different items batch), passes
// input to the items of the page on show, turns pages by drag, by a bound
// page-number widget or by code, and tells its delegate what happened.
// Items built from the grid definition belong to the grid; attached items
// (packs and levels, which the pack list owns) are only shown by it.

#include "engine/bots/KC_BASE.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"
#include "engine/gui/KCGuiLayout.h"
#include "engine/gui/KCPagesItem.h"
#include "engine/gui/KCSlideEffect.h"
#include "engine/gui/KCSlideEffectDelegate.h"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

namespace KAD {

class KCGUI_PageNumber;
class KCStringTable;
class KIPagesDelegate;

class KCPages : public KC_BASE, public KCSlideEffectDelegate {
public:
    // Beyond these a grid definition is damaged: cells would overflow.
    static constexpr int kMaxCells = 256;
    static constexpr int kMaxInterval = 16384;

    KCPages();
    ~KCPages() override;

    // 1 update, 2 draw, 47 pressed, 48 released, 49 pointer moved (data: the
    // key code), 50 and 51 the window opened and closed, 56 to every item.
    int message(int code, const glm::vec3& point, std::intptr_t data) override;

    virtual void draw() { layout_.draw(); }
    // Every item, then the slide effect; 1.
    virtual int update();
    // Left and right button only. A release that ended a drag answers STOP;
    // one that chose an item of the page on show answers 1.
    virtual int released(int key);
    virtual int pressed(int key);
    virtual int pointerMoved();
    // The grid definition: attributes, then one item per child element.
    virtual void load(const pugi::xml_node& element, const KCStringTable* strings);
    // False, after the load error was shown, when the resource does not load.
    virtual bool load(const std::string& resourceName, const KCStringTable* strings);
    virtual void itemEvent();
    virtual void windowOpened();
    virtual void windowClosed();
    virtual void nextPage();
    virtual void previousPage();
    virtual void setPosition(float x, float y);
    // Items for child elements when there is no delegate; null here, which
    // gives a plain KCPagesItem.
    virtual std::unique_ptr<KCPagesItem> createItem(const pugi::xml_node& element, int index);
    virtual void itemChosen(KCPagesItem* /*item*/) {}
    // The item was chosen (by a click on it or by the keyboard): tells this
    // grid, then the delegate.
    void choose(KCPagesItem* item);

    void slideStarted() override;
    void pageChanged(int page) override;

    // The widget shows the pages and its arrows turn them; not owned.
    void bindPageNumber(KCGUI_PageNumber* widget);
    // Appends an item the grid shows but does not own; it must stay alive
    // while it is in the grid.
    void attachItem(KCPagesItem& item);
    // False when the item is not in the grid.
    bool removeItem(const KCPagesItem* item);
    // The items in range hand their layout roots to the grid's layout.
    void rebuildLayout();

    int currentPage() const { return currentPage_; }
    int pageCount() const { return pageCount_; }
    int itemsPerPage() const { return columns_ * rows_; }
    const std::vector<KCPagesItem*>& items() const { return items_; }
    KCSlideEffect& slideEffect() { return *slide_; }
    KCGuiLayout& layout() { return layout_; }

    KIPagesDelegate* delegate = nullptr;
    bool currentPageOnly = false;
    KS_TRANSFORM3_AUTO content;  // items hang from it; the slide effect moves it
    float turnSpeed = 0.0f, turnTime = 0.0f;

private:
    static std::int32_t pageNumberChanged(std::intptr_t self);
    void readGrid(const pugi::xml_node& element);
    void addItems(const pugi::xml_node& element, const KCStringTable* strings);
    void appendItem(KCPagesItem& item);
    void countPages();
    void placeItems();
    // Sends the message to the items of the page on show until one answers STOP.
    KCPagesItem* sendToPage(int code, int key);

    int columns_ = 0, rows_ = 0, intervalX_ = 0, intervalY_ = 0;
    KE_TURN_TYPE turnType_ = KE_TURN_TYPE::SLIDE_HORIZONTAL;
    float offsetX_ = 0.0f, offsetY_ = 0.0f;
    int currentPage_ = 0, pageCount_ = 0;
    std::vector<KCPagesItem*> items_;                  // in page order
    std::vector<std::unique_ptr<KCPagesItem>> owned_;  // those built from the definition
    std::unique_ptr<KCSlideEffect> slide_;
    KCGuiLayout layout_;
    KCGUI_PageNumber* pageNumber_ = nullptr;
};

}  // namespace KAD
