#pragma once
// The page indicator of a paged grid: a row of dots, the current page's
// dot different, and a left and a right arrow that turn the pages. It shows
// only when there are at least two pages; an arrow at its end is inert.

#include "engine/frame/KCallbacks.h"
#include "engine/graphics/KC_QUAD.h"
#include "engine/gui/KCGuiTexture.h"
#include "engine/gui/KC_GUI_BUTTON5.h"
#include "engine/gui/KC_GUI_OBJECT.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace KAD {

class KCGUI_PageNumber : public KC_GUI_OBJECT {
public:
    // The dots texture: the current page's dot left, the others' right.
    static constexpr int kDotPictures = 2;
    static constexpr int kCurrentDot = 0, kOtherDot = 1;

    explicit KCGUI_PageNumber(std::string dotsTexture);

    // "PAGE_NUMBER": "FILE" names the dots; "BUTTONS" holds the left and the
    // right arrow, each with "TEXTURE", "ID" and "TRANSFORM". Missing arrows
    // leave the widget without them.
    static std::unique_ptr<KC_GUI_OBJECT> create(const pugi::xml_node& element);

    void update() override;
    void draw() override;
    // A click on an arrow turns the page and runs the change callback.
    KS_GUI_EVENT* buttonReleased() override;
    KS_GUI_EVENT* buttonPressed() override;
    KS_GUI_EVENT* pointerMoved() override;
    KS_TEXTURE* texture() const override { return dots_.texture; }
    void acquireTextures() override;
    void releaseTextures() override;
    void applyAlpha(float value) override;

    // Shown only from two pages on; the current page stays within the count.
    void setPageCount(int count);
    void setCurrentPage(int page);
    int pageCount() const { return pageCount_; }
    int currentPage() const { return currentPage_; }
    KC_GUI_BUTTON5* leftArrow() const { return arrows_[LEFT].get(); }
    KC_GUI_BUTTON5* rightArrow() const { return arrows_[RIGHT].get(); }

    // Runs after an arrow turned the page; the owner supplies it.
    KS_CALLBACK changed;

private:
    enum Side : int { LEFT, RIGHT, SIDES };
    void readArrows(const pugi::xml_node& buttons);
    void refreshArrows();
    // The first arrow's record from a pass, or null.
    KS_GUI_EVENT* arrowPass(KS_GUI_EVENT* (KC_GUI_OBJECT::*pass)(), Side* side = nullptr);

    KCGuiTexture dotsTexture_;
    KC_QUAD dots_;
    std::unique_ptr<KC_GUI_BUTTON5> arrows_[SIDES];
    int pageCount_ = 0, currentPage_ = 0;
};

}  // namespace KAD
