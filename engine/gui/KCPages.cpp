/*
 * Runs a paged grid of items. Loading reads the grid attributes, builds an item per child element,
 * counts pages, places the items and links their layouts into the grid's layout, in that order.
 * Engine messages are routed by code; pointer input goes first to the slide effect, then to the
 * items of the current page until one answers STOP. The slide effect reports back through
 * slideStarted and pageChanged, which keep the current page, the bound page-number widget and the
 * delegate in step. items_ lists every item in page order, while owned_ keeps alive only those
 * built here.
 */
#include "engine/gui/KCPages.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KLoadError.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/gui/KCGUI_PageNumber.h"
#include "engine/gui/KIPagesDelegate.h"
#include "engine/platform/KVirtualKeyCodes.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KXmlValue.h"

#include <algorithm>
#include <cmath>

namespace KAD {

namespace {

// Only these keys reach the slide effect and the items; any other key is answered with 0.
bool isPointerButton(int key) { return key == VK_LBUTTON || key == VK_RBUTTON; }

KE_TURN_TYPE turnTypeFromName(const std::string& name) {
    if (name == "SLIDE_HORIZONTAL") return KE_TURN_TYPE::SLIDE_HORIZONTAL;
    if (name == "SLIDE_VERTICAL") return KE_TURN_TYPE::SLIDE_VERTICAL;
    // An unknown name gives MOMENTAL, not the member's initial SLIDE_HORIZONTAL.
    return KE_TURN_TYPE::MOMENTAL;
}

// Each space-separated part becomes a float; a non-finite value becomes 0 so it cannot reach
// positions or offsets.
std::vector<float> numbers(const std::string& text) {
    std::vector<float> values;
    for (const std::string& part : splitText(text, " ")) {
        const float v = textToFloat(part);
        values.push_back(std::isfinite(v) ? v : 0.0f);
    }
    return values;
}

}  // namespace

// The page offset starts as the screen size, so by default each page lies one screen further
// along; "turn_offset" may replace it.
KCPages::KCPages() : slide_(std::make_unique<KCSlideEffect>(this, &content)) {
    offsetX_ = static_cast<float>(engineState().width);
    offsetY_ = static_cast<float>(engineState().height);
    slide_->setPageOffset(offsetX_, offsetY_);
}

// Members are destroyed in reverse order, so layout_ goes before owned_; its root is cleared first
// so it keeps no links to the items' layout roots.
KCPages::~KCPages() { layout_.root().clearChildren(); }

// The point is unused; for key messages data carries the key code.
int KCPages::message(int code, const glm::vec3&, std::intptr_t data) {
    switch (code) {
        case MSG::UPDATE:
            return update();
        case MSG::DRAW:
            draw();
            return 0;
        case MSG::KEY_DOWN:
            return pressed(static_cast<int>(data));
        case MSG::KEY_UP:
            return released(static_cast<int>(data));
        case MSG::POINTER_MOVED:
            return pointerMoved();
        case MSG::WINDOW_OPENED:
            windowOpened();
            return 0;
        case MSG::WINDOW_CLOSED:
            windowClosed();
            return 0;
        case MSG::PAGE_ITEM_EVENT:
            itemEvent();
            return 0;
        default:
            return 0;
    }
}

// The cached document is given back on every path, and a document with no first child counts as a
// failed load.
bool KCPages::load(const std::string& resourceName, const KCStringTable* strings) {
    KCResourceCache* cache = resourceCache();
    pugi::xml_document* document = cache != nullptr ? cache->acquireXml(resourceName) : nullptr;
    if (document == nullptr || !document->first_child()) {
        if (document != nullptr) cache->release(document);
        showLoadError(resourceName);
        return false;
    }
    load(document->first_child(), strings);
    cache->release(document);
    return true;
}

// The order matters: pages are counted from the items, placement needs the grid size, and the
// layout needs the page range.
void KCPages::load(const pugi::xml_node& element, const KCStringTable* strings) {
    readGrid(element);
    addItems(element, strings);
    countPages();
    placeItems();
    rebuildLayout();
}

void KCPages::readGrid(const pugi::xml_node& element) {
    // For example, cols="1000" becomes 256, and a negative count becomes 0, which gives 0 items
    // per page and so no pages.
    if (element.attribute("cols")) columns_ = std::clamp(attrInt(element, "cols"), 0, kMaxCells);
    if (element.attribute("rows")) rows_ = std::clamp(attrInt(element, "rows"), 0, kMaxCells);
    if (element.attribute("interval_x"))
        intervalX_ = std::clamp(attrInt(element, "interval_x"), -kMaxInterval, kMaxInterval);
    if (element.attribute("interval_y"))
        intervalY_ = std::clamp(attrInt(element, "interval_y"), -kMaxInterval, kMaxInterval);
    if (element.attribute("turn_type")) turnType_ = turnTypeFromName(attrText(element, "turn_type"));
    slide_->setTurnType(turnType_);
    if (element.attribute("turn_speed")) turnSpeed = attrFloat(element, "turn_speed");
    // A turn time wins over a turn speed whatever the attribute order, because the speed is zeroed
    // here.
    if (element.attribute("turn_time")) {
        turnTime = attrFloat(element, "turn_time");
        turnSpeed = 0.0f;
    }
    const std::vector<float> offset = numbers(attrText(element, "turn_offset"));
    // With fewer than two numbers the previous offset stays; any extra numbers are ignored.
    if (offset.size() >= 2) {
        offsetX_ = offset[0];
        offsetY_ = offset[1];
    }
    slide_->setPageOffset(offsetX_, offsetY_);
    const std::vector<float> pos = numbers(attrText(element, "pos"));
    if (pos.size() >= 2) setPosition(pos[0], pos[1]);
    const std::vector<float> rect = numbers(attrText(element, "slide_rect"));
    // Without four numbers the slide rect is reset to its default.
    slide_->setSlideRect(rect.size() >= 4 ? KS_SLIDE_RECT{rect[0], rect[1], rect[2], rect[3]} : KS_SLIDE_RECT{});
}

void KCPages::addItems(const pugi::xml_node& element, const KCStringTable* strings) {
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        // The index counts items kept so far, so a declined element does not advance it.
        const int index = static_cast<int>(items_.size());
        std::unique_ptr<KCPagesItem> item;
        // With a delegate its answer is final and null declines; without one a plain KCPagesItem
        // stands in.
        if (delegate != nullptr) {
            item = delegate->createItem(child, index);
        } else {
            item = createItem(child, index);
            if (item == nullptr) item = std::make_unique<KCPagesItem>();
        }
        if (item == nullptr) continue;  // declined: the index is not used up
        item->load(child, strings);
        appendItem(*item);
        owned_.push_back(std::move(item));
    }
}

void KCPages::appendItem(KCPagesItem& item) {
    // The id is the item's position in items_ at the time it is appended.
    item.id = static_cast<std::int32_t>(items_.size());
    // Items receive the content transform, so they move with it when the slide effect moves the
    // content.
    item.message(MSG::SET_REFERENCE, {}, reinterpret_cast<std::intptr_t>(&content));
    items_.push_back(&item);
}

// The item is not added to owned_, so the caller keeps ownership.
void KCPages::attachItem(KCPagesItem& item) {
    appendItem(item);
    countPages();
    placeItems();
    rebuildLayout();
}

std::unique_ptr<KCPagesItem> KCPages::createItem(const pugi::xml_node&, int) { return nullptr; }

void KCPages::countPages() {
    const int perPage = itemsPerPage();
    const auto count = static_cast<int>(items_.size());
    // Ceiling division: 7 items at 3 x 2 give (7 + 5) / 6 = 2 pages.
    pageCount_ = perPage <= 0 ? 0 : (count + perPage - 1) / perPage;
    slide_->setPageCount(pageCount_);
    if (pageNumber_ != nullptr) pageNumber_->setPageCount(pageCount_);
}

void KCPages::placeItems() {
    if (items_.empty() || itemsPerPage() <= 0) return;
    // Every cell takes the first item's size.
    const int w = items_.front()->message(MSG::GET_VALUE, {}, 0);
    const int h = items_.front()->message(MSG::GET_VALUE_2, {}, 0);
    const float gridW = static_cast<float>(columns_ * w + (columns_ - 1) * intervalX_);
    const float gridH = static_cast<float>(rows_ * h + (rows_ - 1) * intervalY_);
    // These are the centre of the first cell, with the grid centred on the content origin. For
    // example, 3 columns of width 100 with interval 10 give gridW 320 and x0 -110, so the cells
    // sit at -110, 0 and 110.
    float x0 = -gridW / 2.0f + static_cast<float>(w) / 2.0f, y0 = -gridH / 2.0f + static_cast<float>(h) / 2.0f;
    int c = 0, r = 0;
    for (const auto& item : items_) {
        if (c == columns_) {
            c = 0;
            ++r;
        }
        // When a page fills, the next one starts one page offset along; vertical sliding moves in
        // y, and every other turn type moves in x.
        if (r == rows_) {
            r = 0;
            c = 0;
            if (turnType_ == KE_TURN_TYPE::SLIDE_VERTICAL) {
                y0 += offsetY_;
            } else {
                x0 += offsetX_;
            }
        }
        const glm::vec3 at(static_cast<float>(c * (intervalX_ + w)) + x0, static_cast<float>(r * (intervalY_ + h)) + y0,
                           0.0f);
        item->message(MSG::SET_POSITION, at, 0);
        ++c;
    }
}

void KCPages::rebuildLayout() {
    KC_GUI_OBJECT& root = layout_.root();
    root.clearChildren();
    const int perPage = itemsPerPage();
    const auto count = static_cast<int>(items_.size());
    // With currentPageOnly only the current page's items are linked; otherwise all are linked and
    // the content's position decides what shows.
    const int first = currentPageOnly ? currentPage_ * perPage : 0;
    const int end = currentPageOnly ? std::min(count, first + perPage) : count;
    for (int i = std::max(0, first); i < end; ++i) {
        KCPagesItem& item = *items_[static_cast<std::size_t>(i)];
        // An item without a layout is skipped here but still takes its cell in placement.
        if (item.layout() == nullptr) continue;
        KC_GUI_OBJECT& itemRoot = item.layout()->root();
        root.link(&itemRoot);
        itemRoot.transform.parent = &item.transform;  // the item still places its layout
    }
    layout_.rebuildLayers();
}

int KCPages::update() {
    for (const auto& item : items_) item->message(MSG::UPDATE, {}, 0);
    slide_->message(MSG::UPDATE, {}, 0);
    return 1;
}

KCPagesItem* KCPages::sendToPage(int code, int key) {
    const int perPage = itemsPerPage();
    const auto count = static_cast<int>(items_.size());
    // The bounds keep i within items_ even when the current page lies past the item count.
    for (int i = currentPage_ * perPage; i >= 0 && i < count && i < (currentPage_ + 1) * perPage; ++i) {
        KCPagesItem* item = items_[static_cast<std::size_t>(i)];
        if (item->message(code, {}, key) == STOP) return item;
    }
    return nullptr;
}

int KCPages::pressed(int key) {
    if (!isPointerButton(key)) return 0;
    // The slide effect sees the press before the items, whatever they answer.
    slide_->message(MSG::KEY_DOWN, {}, key);
    return sendToPage(MSG::KEY_DOWN, key) != nullptr ? STOP : 0;
}

int KCPages::pointerMoved() {
    slide_->message(MSG::POINTER_MOVED, {}, 0);
    return sendToPage(MSG::POINTER_MOVED, 0) != nullptr ? STOP : 0;
}

int KCPages::released(int key) {
    if (!isPointerButton(key)) return 0;
    // A release that ended a drag stops here, so it never also chooses an item.
    if (slide_->message(MSG::KEY_UP, {}, key) == STOP) return STOP;
    KCPagesItem* chosen = sendToPage(MSG::KEY_UP, key);
    if (chosen == nullptr) return 0;
    choose(chosen);
    return 1;
}

void KCPages::choose(KCPagesItem* item) {
    itemChosen(item);
    // Last: the delegate may close the window that owns this grid.
    if (delegate != nullptr) delegate->itemChosen(item);
}

void KCPages::itemEvent() {
    for (const auto& item : items_) item->message(MSG::PAGE_ITEM_EVENT, {}, 0);
}

void KCPages::windowOpened() {
    for (const auto& item : items_) item->message(MSG::WINDOW_OPENED, {}, 0);
    // Items are placed again after they handled the message, using the sizes they report now.
    placeItems();
}

void KCPages::windowClosed() {
    for (const auto& item : items_) item->message(MSG::WINDOW_CLOSED, {}, 0);
}

// currentPage_ changes only when the slide effect calls pageChanged.
void KCPages::nextPage() { slide_->goToPage(currentPage_ + 1); }

void KCPages::previousPage() { slide_->goToPage(currentPage_ - 1); }

void KCPages::setPosition(float x, float y) {
    content.position = {x, y, 0.0f};
    slide_->setPageCount(pageCount_);  // the pages rest relative to the content
}

void KCPages::slideStarted() {
    if (delegate != nullptr) delegate->slideStarted();
}

void KCPages::pageChanged(int page) {
    currentPage_ = page;
    if (pageNumber_ != nullptr) pageNumber_->setCurrentPage(page);
    // With currentPageOnly the linked widgets must follow the new page.
    if (currentPageOnly) rebuildLayout();
    if (delegate != nullptr) delegate->pageChanged(page);
}

// Runs as the widget's callback; its user data is the grid, set in bindPageNumber.
std::int32_t KCPages::pageNumberChanged(std::intptr_t self) {
    auto* pages = reinterpret_cast<KCPages*>(self);
    // The slide effect turns to the widget's page and later reports it through pageChanged.
    if (pages->pageNumber_ != nullptr) pages->slide_->goToPage(pages->pageNumber_->currentPage());
    return 0;
}

void KCPages::bindPageNumber(KCGUI_PageNumber* widget) {
    pageNumber_ = widget;
    if (widget == nullptr) return;
    widget->changed.userData = reinterpret_cast<std::intptr_t>(this);
    widget->changed.function = &KCPages::pageNumberChanged;
    // The widget is brought to the grid's current counts at once.
    widget->setPageCount(pageCount_);
    widget->setCurrentPage(currentPage_);
}

bool KCPages::removeItem(const KCPagesItem* item) {
    const auto found = std::find(items_.begin(), items_.end(), item);
    if (found == items_.end()) return false;
    layout_.root().clearChildren();  // the layout must not keep the item's widgets
    items_.erase(found);
    // Attached items are not in owned_, so for them nothing is destroyed.
    std::erase_if(owned_, [&](const auto& held) { return held.get() == item; });
    countPages();
    rebuildLayout();
    return true;
}

}  // namespace KAD
