/*
 * Moves keyboard focus over the widgets and page items of the given windows and draws a ring
 * around the focused one. Each key press or draw rebuilds the target list with collect, in reading
 * order, and finds the focused entry again through focus_, which keeps only an identity pointer;
 * focus thus survives the rebuilt lists and simply matches nothing once its object is gone. key
 * sorts the codes: Escape and page keys go to the windows, Return and Space activate, arrows go to
 * the focused widget first, then Tab and arrows move focus. drawRing is called per window and
 * draws only in the one holding the focus.
 */
#include "engine/windows/KCKeyboardFocus.h"

#include "engine/gui/KCPages.h"
#include "engine/gui/KC_GUI_OBJECT.h"
#include "engine/platform/KVirtualKeyCodes.h"
#include "engine/windows/KCWindow.h"

#include <algorithm>
#include <cmath>

namespace KAD {

namespace {

void addWidgets(KCWindow* window, KC_GUI_OBJECT& object, std::vector<KS_FOCUS_TARGET>& targets) {
    // A disabled or hidden object hides its whole subtree; the object passed in is never a target
    // itself, only its descendants are.
    if (!object.enabled || !object.visible) return;
    for (KC_GUI_OBJECT* child : object.children()) {
        if (child->takesKeyFocus()) {
            KS_FOCUS_TARGET target;
            target.window = window;
            target.widget = child;
            child->focusBox(target.topLeft, target.size);
            targets.push_back(target);
        }
        // Descends even below a focusable child, so a focusable parent comes before its focusable
        // children.
        addWidgets(window, *child, targets);
    }
}

// The items of the page on show; a page item is chosen as a whole.
void addPageItems(KCWindow* window, KCPages& pages, std::vector<KS_FOCUS_TARGET>& targets) {
    const int perPage = pages.itemsPerPage();
    const auto count = static_cast<int>(pages.items().size());
    // Example: page 2 at 6 per page covers indices 12 to 17, cut short at count; a negative page
    // gives no items.
    for (int i = pages.currentPage() * perPage; i >= 0 && i < count && i < (pages.currentPage() + 1) * perPage; ++i) {
        KCPagesItem* item = pages.items()[static_cast<std::size_t>(i)];
        KS_FOCUS_TARGET target;
        target.window = window;
        target.pages = &pages;
        target.item = item;
        target.size = {static_cast<float>(item->width), static_cast<float>(item->height)};
        // The item's world position is its centre, so half the size is taken off to get the
        // top-left corner.
        target.topLeft = glm::vec2(worldTransform(item->transform).position) - target.size * 0.5f;
        targets.push_back(target);
    }
}

std::vector<KCPages*> gridsOf(const KCWindow& window) {
    std::vector<KCPages*> grids;
    // Only the window's direct children are searched for grids.
    KCObjectList& children = const_cast<KCWindow&>(window).children();
    for (int i = 0; i < children.size(); ++i) {
        if (auto* pages = dynamic_cast<KCPages*>(children.at(i))) grids.push_back(pages);
    }
    return grids;
}

// Rows from the top: a target belongs to the row of its first target when
// each one's middle lies within the other's height (a tall list beside a
// button does not pull the button up into its row); each row then reads
// from the left.
void readingOrder(std::vector<KS_FOCUS_TARGET>& targets) {
    std::stable_sort(targets.begin(), targets.end(),
                     [](const KS_FOCUS_TARGET& a, const KS_FOCUS_TARGET& b) { return a.centre().y < b.centre().y; });
    // After sorting by y, each row starts at the first target not yet placed and runs until a
    // target fails the mutual test against that first one; later members are never tested against
    // each other. Example: a button centred at y 150 with height 40 spans 130 to 170, while a list
    // centred at y 200 spans 0 to 400; 200 lies outside 130 to 170, so they form separate rows.
    auto rowStart = targets.begin();
    while (rowStart != targets.end()) {
        const KS_FOCUS_TARGET& first = *rowStart;
        const auto within = [](float y, const KS_FOCUS_TARGET& t) {
            return y >= t.topLeft.y && y <= t.topLeft.y + t.size.y;
        };
        auto rowEnd = std::find_if(rowStart, targets.end(), [&](const KS_FOCUS_TARGET& t) {
            return !within(t.centre().y, first) || !within(first.centre().y, t);
        });
        // Every row holds at least one target, so the loop always advances.
        if (rowEnd == rowStart) ++rowEnd;
        std::stable_sort(rowStart, rowEnd, [](const KS_FOCUS_TARGET& a, const KS_FOCUS_TARGET& b) {
            return a.centre().x < b.centre().x;
        });
        rowStart = rowEnd;
    }
}

glm::vec2 arrowDirection(int code) {
    switch (code) {
        case VK_LEFT:
            return {-1.0f, 0.0f};
        case VK_RIGHT:
            return {1.0f, 0.0f};
        case VK_UP:
            // Screen y grows downward, so up is negative y; every other code, VK_DOWN included,
            // reads as down.
            return {0.0f, -1.0f};
        default:
            return {0.0f, 1.0f};
    }
}

bool isArrow(int code) { return code == VK_LEFT || code == VK_RIGHT || code == VK_UP || code == VK_DOWN; }

}  // namespace

const void* KS_FOCUS_TARGET::identity() const {
    // A target holds either a widget or a page item, and this pointer is what focus_ stores to
    // find it again.
    return widget != nullptr ? static_cast<const void*>(widget) : static_cast<const void*>(item);
}

KCKeyboardFocus::KCKeyboardFocus() {
    ring_.vertices = ringVertices_;
    ring_.vertexCount = 16;
    ring_.indices = ringIndices_;
    ring_.indexCount = 24;
    ring_.setTexture(nullptr);
    // Each of the four bands is a quad of four vertices drawn as the triangles v, v+1, v+2 and v,
    // v+2, v+3; drawRing rewrites the vertex positions on each draw.
    for (std::uint16_t side = 0; side < 4; ++side) {
        const auto v = static_cast<std::uint16_t>(side * 4);
        const std::uint16_t quad[6] = {v, static_cast<std::uint16_t>(v + 1), static_cast<std::uint16_t>(v + 2),
                                       v, static_cast<std::uint16_t>(v + 2), static_cast<std::uint16_t>(v + 3)};
        std::copy(std::begin(quad), std::end(quad), ringIndices_ + side * 6);
    }
    ring_.setColor(kRingColor);
}

std::vector<KS_FOCUS_TARGET> KCKeyboardFocus::collect(const std::vector<KCWindow*>& windows) {
    std::vector<KS_FOCUS_TARGET> targets;
    for (KCWindow* window : windows) {
        addWidgets(window, window->gui().root(), targets);
        for (KCPages* pages : gridsOf(*window)) addPageItems(window, *pages, targets);
    }
    readingOrder(targets);
    return targets;
}

const KS_FOCUS_TARGET* KCKeyboardFocus::focused(const std::vector<KS_FOCUS_TARGET>& targets) const {
    if (focus_ == nullptr) return nullptr;
    for (const KS_FOCUS_TARGET& target : targets) {
        if (target.identity() == focus_) return &target;
    }
    return nullptr;
}

bool KCKeyboardFocus::key(int code, bool shift, const std::vector<KCWindow*>& windows) {
    if (code == VK_ESCAPE) return escape(windows);
    if (code == VK_PRIOR || code == VK_NEXT) return turnPage(code, windows);
    const std::vector<KS_FOCUS_TARGET> targets = collect(windows);
    const KS_FOCUS_TARGET* current = focused(targets);
    // Return and Space act on the focus first; with no focus, Return goes to the windows in order
    // until one onEnter takes it, and Space is left unused.
    if (current != nullptr && (code == VK_RETURN || code == VK_SPACE)) return activate(*current);
    if (code == VK_RETURN) {
        return std::any_of(windows.begin(), windows.end(), [](KCWindow* window) { return window->onEnter(); });
    }
    if (code == VK_SPACE) return false;
    // A focused list or slider takes the arrows of its own direction.
    if (current != nullptr && current->widget != nullptr && isArrow(code) && current->widget->stepByKey(code)) {
        return true;
    }
    if (code != VK_TAB && !isArrow(code)) return false;
    return move(code, shift, targets);
}

bool KCKeyboardFocus::move(int code, bool shift, const std::vector<KS_FOCUS_TARGET>& targets) {
    if (targets.empty()) return false;
    const KS_FOCUS_TARGET* current = focused(targets);
    const bool backward = (code == VK_TAB && shift) || code == VK_LEFT || code == VK_UP;
    if (current == nullptr) {
        // With nothing focused, forward keys pick the first target in reading order and backward
        // keys the last.
        focus_ = (backward ? targets.back() : targets.front()).identity();
        return true;
    }
    if (isArrow(code)) {
        if (const KS_FOCUS_TARGET* next = nearestToward(arrowDirection(code), *current, targets)) {
            focus_ = next->identity();
            return true;
        }
    }
    // Tab, and an arrow with nothing that way, step through the reading order
    // and wrap around.
    const auto count = static_cast<std::ptrdiff_t>(targets.size());
    const std::ptrdiff_t index = current - targets.data();
    // Adding count - 1 steps back without going negative. Example: with 5 targets, back from index
    // 0 gives 4 and forward from 4 gives 0.
    focus_ = targets[static_cast<std::size_t>((index + (backward ? count - 1 : 1)) % count)].identity();
    return true;
}

// Straight ahead counts most: a target off to the side costs twice its
// sideways distance, so a column's next button beats a nearer one beside it.
const KS_FOCUS_TARGET* KCKeyboardFocus::nearestToward(glm::vec2 direction, const KS_FOCUS_TARGET& from,
                                                      const std::vector<KS_FOCUS_TARGET>& targets) const {
    const KS_FOCUS_TARGET* best = nullptr;
    float bestScore = 0.0f;
    for (const KS_FOCUS_TARGET& target : targets) {
        const glm::vec2 offset = target.centre() - from.centre();
        const float ahead = offset.x * direction.x + offset.y * direction.y;
        // The start itself and targets less than one pixel ahead are skipped. Example for down: a
        // target 100 below scores 100, one 40 below and 60 aside scores 40 + 120 = 160, so the
        // farther one in line wins. On a tie the earlier target in reading order stays.
        if (&target == &from || ahead < 1.0f) continue;
        const float aside = std::fabs(offset.x * direction.y - offset.y * direction.x);
        const float score = ahead + 2.0f * aside;
        if (best == nullptr || score < bestScore) {
            best = &target;
            bestScore = score;
        }
    }
    return best;
}

bool KCKeyboardFocus::activate(const KS_FOCUS_TARGET& target) {
    if (target.item != nullptr) {
        target.pages->choose(target.item);
        return true;
    }
    const KS_GUI_EVENT* event = target.widget->activateByKey();
    // Only a COMMAND event runs a window command; no event or any other code leaves the key
    // unused.
    if (event == nullptr || event->code != GUI_EVENT::COMMAND) return false;
    target.window->runCommand(event->id);
    return true;
}

bool KCKeyboardFocus::turnPage(int code, const std::vector<KCWindow*>& windows) {
    for (KCWindow* window : windows) {
        for (KCPages* pages : gridsOf(*window)) {
            if (code == VK_NEXT) {
                pages->nextPage();
            } else {
                pages->previousPage();
            }
            // Only the first grid of the first window that has one turns; all others stay as they
            // are.
            return true;
        }
    }
    return false;
}

bool KCKeyboardFocus::escape(const std::vector<KCWindow*>& windows) {
    // Windows are asked in the given order, and asking stops at the first onEscape that returns
    // true.
    return std::any_of(windows.begin(), windows.end(), [](KCWindow* window) { return window->onEscape(); });
}

void KCKeyboardFocus::drawRing(const KCWindow* window, const std::vector<KCWindow*>& windows) {
    if (focus_ == nullptr) return;
    const std::vector<KS_FOCUS_TARGET> targets = collect(windows);
    const KS_FOCUS_TARGET* target = focused(targets);
    // Only the window owning the focused target draws, so every window's draw can call this
    // without the ring appearing twice.
    if (target == nullptr || target->window != window) return;
    const glm::vec2 outer0 = target->topLeft - glm::vec2(kRingGap + kRingWidth);
    const glm::vec2 outer1 = target->topLeft + target->size + glm::vec2(kRingGap + kRingWidth);
    // The outer box lies kRingGap + kRingWidth outside the target on each side, the inner box
    // kRingGap outside it.
    const glm::vec2 inner0 = outer0 + glm::vec2(kRingWidth), inner1 = outer1 - glm::vec2(kRingWidth);
    // Top, bottom, left, right bands, each a rectangle.
    const glm::vec2 bands[4][2] = {{outer0, {outer1.x, inner0.y}},
                                   {{outer0.x, inner1.y}, outer1},
                                   {{outer0.x, inner0.y}, {inner0.x, inner1.y}},
                                   {{inner1.x, inner0.y}, {outer1.x, inner1.y}}};
    // Top and bottom bands span the full outer width while left and right run only between them,
    // so no corner is covered twice.
    for (int side = 0; side < 4; ++side) {
        const glm::vec2 a = bands[side][0], b = bands[side][1];
        // Corners go top-left, top-right, bottom-right, bottom-left, the order the constructor's
        // triangles expect.
        const glm::vec2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
        for (int c = 0; c < 4; ++c) {
            ringVertices_[side * 4 + c].x = corners[c].x;
            ringVertices_[side * 4 + c].y = corners[c].y;
        }
    }
    ring_.drawMesh();
}

}  // namespace KAD
