/*
 * A page indicator: one dot per page, drawn from a strip texture, with optional left and right
 * arrow buttons that step the current page. The dots and arrows are parented to the widget's
 * transform, so they move with it. The current page stays clamped to 0..count-1 (0 when there are
 * no pages), and every change re-enables the arrows to match. A released COMMAND event from an
 * arrow moves the page and calls the changed callback.
 */
#include "engine/gui/KCGUI_PageNumber.h"

#include "engine/graphics/KHotSpot.h"
#include "engine/graphics/KTransformXml.h"
#include "engine/resources/KXmlValue.h"

#include <algorithm>

namespace KAD {

KCGUI_PageNumber::KCGUI_PageNumber(std::string dotsTexture)
    : KC_GUI_OBJECT(GUI_TYPE::PLAIN), dotsTexture_(std::move(dotsTexture)) {
    dots_.transform->parent = &transform;
    visible = false;  // until there are two pages
}

std::unique_ptr<KC_GUI_OBJECT> KCGUI_PageNumber::create(const pugi::xml_node& element) {
    auto pages = std::make_unique<KCGUI_PageNumber>(attrText(element, "FILE"));
    pages->readArrows(element.child("BUTTONS"));
    pages->refreshArrows();
    return pages;
}

void KCGUI_PageNumber::readArrows(const pugi::xml_node& buttons) {
    pugi::xml_node child = buttons.first_child();
    // The first child becomes the left arrow and the second the right. A child that fails to build
    // still uses up its side, and any further children are ignored.
    for (int side = LEFT; side < SIDES && child; ++side, child = child.next_sibling()) {
        std::unique_ptr<KC_GUI_OBJECT> made = KC_GUI_BUTTON5::create(child);
        if (made == nullptr) continue;
        arrows_[side].reset(static_cast<KC_GUI_BUTTON5*>(made.release()));
        arrows_[side]->event.id = attrInt(child, "ID");
        readTransformElement(child.child("TRANSFORM"), arrows_[side]->transform);
        arrows_[side]->transform.parent = &transform;
    }
}

void KCGUI_PageNumber::acquireTextures() {
    KS_QUAD_TEXTURE half;
    half.texture = dotsTexture_.acquire();
    if (half.texture != nullptr) {
        // Each cell of the strip holds one dot picture, so the quad gets the width of one cell.
        half.width = static_cast<float>(half.texture->width) / kDotPictures;
        half.height = static_cast<float>(half.texture->height);
    }
    dots_.setTexture(half);
    dots_.setHotSpot(HS_ML);
    for (auto& arrow : arrows_) {
        if (arrow != nullptr) arrow->acquireTextures();
    }
    // This comes last because setTexture resets the quad's colour to white.
    applyAlpha(alpha);
}

void KCGUI_PageNumber::releaseTextures() {
    dotsTexture_.release();
    dots_.KC_MESH::setTexture(dotsTexture_.get());  // keeps the size it had
    for (auto& arrow : arrows_) {
        if (arrow != nullptr) arrow->releaseTextures();
    }
}

void KCGUI_PageNumber::applyAlpha(float value) {
    if (dots_.vertexCount > 0) applyMeshAlpha(dots_, value);
    for (auto& arrow : arrows_) {
        if (arrow != nullptr) arrow->setAlphaTree(value);
    }
}

void KCGUI_PageNumber::setPageCount(int count) {
    pageCount_ = std::max(0, count);
    // Example: with 5 pages on page 4, setPageCount(3) moves the current page to 2.
    currentPage_ = std::clamp(currentPage_, 0, std::max(0, pageCount_ - 1));
    visible = pageCount_ > 1;
    refreshArrows();
}

void KCGUI_PageNumber::setCurrentPage(int page) {
    currentPage_ = std::clamp(page, 0, std::max(0, pageCount_ - 1));
    refreshArrows();
}

void KCGUI_PageNumber::refreshArrows() {
    if (arrows_[LEFT] != nullptr) arrows_[LEFT]->setEnabled(currentPage_ > 0);
    if (arrows_[RIGHT] != nullptr) arrows_[RIGHT]->setEnabled(currentPage_ < pageCount_ - 1);
}

// The left arrow is asked before the right, and the first arrow that returns a record ends the
// pass.
KS_GUI_EVENT* KCGUI_PageNumber::arrowPass(KS_GUI_EVENT* (KC_GUI_OBJECT::*pass)(), Side* side) {
    for (int s = LEFT; s < SIDES; ++s) {
        if (arrows_[s] == nullptr) continue;
        if (KS_GUI_EVENT* record = (arrows_[s].get()->*pass)()) {
            if (side != nullptr) *side = static_cast<Side>(s);
            return record;
        }
    }
    return nullptr;
}

void KCGUI_PageNumber::update() {
    for (auto& arrow : arrows_) {
        if (arrow != nullptr) arrow->updatePass();
    }
}

KS_GUI_EVENT* KCGUI_PageNumber::buttonPressed() { return arrowPass(&KC_GUI_OBJECT::buttonPressedPass); }

KS_GUI_EVENT* KCGUI_PageNumber::pointerMoved() { return arrowPass(&KC_GUI_OBJECT::pointerMovedPass); }

KS_GUI_EVENT* KCGUI_PageNumber::buttonReleased() {
    Side side = LEFT;
    KS_GUI_EVENT* record = arrowPass(&KC_GUI_OBJECT::buttonReleasedPass, &side);
    if (record == nullptr || record->code != GUI_EVENT::COMMAND) return record;
    const int page = currentPage_ + (side == LEFT ? -1 : 1);
    // A step past either end is ignored, though the record is still returned.
    if (page < 0 || page >= pageCount_) return record;
    currentPage_ = page;
    refreshArrows();
    if (changed.function != nullptr) changed.function(changed.userData);
    return record;
}

void KCGUI_PageNumber::draw() {
    if (!visible) return;
    if (pageCount_ >= 2 && dots_.vertexCount > 0) {
        const float dot = dots_.width();
        // Example: 4 pages with 10-pixel dots start at -20, placing the dots at x = -20, -10, 0
        // and 10, each anchored at its middle left.
        const float first = -static_cast<float>(pageCount_ / 2) * dot;
        for (int i = 0; i < pageCount_; ++i) {
            dots_.selectCell(kDotPictures, i == currentPage_ ? kCurrentDot : kOtherDot);
            dots_.drawAt(first + static_cast<float>(i) * dot, 0.0f);
        }
    }
    for (auto& arrow : arrows_) {
        if (arrow != nullptr) arrow->draw();
    }
}

}  // namespace KAD
