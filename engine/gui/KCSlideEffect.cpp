/*
 * Turns pages by moving a target transform. Each page gets a resting copy of the target spaced
 * offsetX apart, and dragging shifts the target directly. A release or goToPage adds a
 * KC_BOT_TRANSFORM that glides the target to a page's resting transform. The bot's completion
 * callback, set up once in the constructor with this object as user data, makes the target page
 * current and tells the delegate. UPDATE messages must keep arriving for a slide to advance, and
 * each setter rebuilds only the thresholds or the page list that depend on it.
 */
#include "engine/gui/KCSlideEffect.h"

#include "engine/bots/KC_BOT_TRANSFORM.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KS_CLOCK.h"
#include "engine/gui/KCSlideEffectDelegate.h"
#include "engine/platform/KS_INPUT.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace KAD {

namespace {

// Reads 0 when there is no frame clock.
std::uint32_t clockMs() {
    const KS_CLOCK* clock = frameClock();
    return clock != nullptr ? clock->last : 0;
}

// Returns the origin when there is no input state.
glm::ivec2 pointer() {
    const KS_INPUT* input = inputState();
    return input != nullptr ? glm::ivec2{input->mouseX, input->mouseY} : glm::ivec2{0, 0};
}

}  // namespace

KCSlideEffect::KCSlideEffect(KCSlideEffectDelegate* delegate, KS_TRANSFORM3_AUTO* target)
    : delegate_(delegate), target_(target) {
    // The callback receives this object's address as user data, and pageReached casts it back.
    completion_.name = "page reached";
    completion_.function = &KCSlideEffect::pageReached;
    completion_.userData = reinterpret_cast<std::intptr_t>(this);
    // Both derived sets are built here, so thresholds and pages match the defaults before any
    // setter runs.
    rebuildThresholds();
    rebuildPages();
}

std::int32_t KCSlideEffect::pageReached(std::intptr_t self) {
    auto* effect = reinterpret_cast<KCSlideEffect*>(self);
    effect->currentPage_ = effect->targetPage_;
    if (effect->delegate_ != nullptr) effect->delegate_->pageChanged(effect->currentPage_);
    return 0;
}

void KCSlideEffect::setTurnType(KE_TURN_TYPE type) {
    type_ = type;
    rebuildThresholds();
}

void KCSlideEffect::setSlideRect(const KS_SLIDE_RECT& rect) {
    rect_ = rect;
    rebuildThresholds();
}

void KCSlideEffect::setPageOffset(float x, float y) {
    offsetX_ = x;
    offsetY_ = y;
    rebuildPages();
}

void KCSlideEffect::setPageCount(int count) {
    // A negative count is treated as zero pages.
    pageCount_ = std::max(0, count);
    rebuildPages();
}

void KCSlideEffect::rebuildThresholds() {
    // Fields of the axis that the turn type does not use stay zero.
    inner_ = {};
    // d is a quarter of the rect's width. For example, left 412 and right 612 give d = 50, so the
    // horizontal thresholds are 462 and 562.
    const float d = std::fabs(rect_.left - rect_.right) / 4.0f;
    if (type_ == KE_TURN_TYPE::SLIDE_HORIZONTAL) {
        inner_.left = rect_.left + d;
        inner_.right = rect_.right - d;
    } else if (type_ == KE_TURN_TYPE::SLIDE_VERTICAL) {
        inner_.top = rect_.top + d;
        inner_.bottom = rect_.bottom - d;
    }
}

void KCSlideEffect::rebuildPages() {
    pages_.clear();
    if (target_ == nullptr) return;
    // Measured from where page 0 rests, so that a rebuild while another page
    // is on show keeps every page where it was.
    const float restX = target_->position.x + static_cast<float>(currentPage_) * offsetX_;
    for (int i = 0; i < pageCount_; ++i) {
        // Each page copies the whole target but has no parent.
        KS_TRANSFORM3_AUTO page = *target_;
        page.parent = nullptr;
        // Page i rests i offsets to the left of page 0. For example, a target at x = -1024 on page
        // 1 with offset 1024 puts page 0 at 0 and page 2 at -2048.
        page.position.x = restX - static_cast<float>(i) * offsetX_;
        pages_.push_back(page);
    }
}

bool KCSlideEffect::goToPage(int page) {
    // An out-of-range page or a missing target starts nothing. currentPage_ changes only when the
    // slide completes.
    if (page < 0 || page >= pageCount_ || target_ == nullptr) return false;
    targetPage_ = page;
    const KS_TRANSFORM3_AUTO& to = pages_[page];
    float distance = 0.0f;
    if (type_ == KE_TURN_TYPE::SLIDE_HORIZONTAL) distance = to.position.x - target_->position.x;
    if (type_ == KE_TURN_TYPE::SLIDE_VERTICAL) distance = to.position.y - target_->position.y;
    // The duration is the distance over the speed. For example, 1024 pixels at 1500 px/s take
    // about 0.68 s.
    auto bot = std::make_unique<KC_BOT_TRANSFORM>(std::fabs(distance) / speed, target_, to);
    bot->setCompletion(completion_);
    bots_.add(std::move(bot));
    return true;
}

int KCSlideEffect::message(int code, const glm::vec3&, std::intptr_t) {
    switch (code) {
        case MSG::UPDATE:
            bots_.update();
            // Messages return 0, so they are not consumed; only a release that ends a real drag
            // can return STOP.
            return 0;
        case MSG::KEY_DOWN:
            return pressed();
        case MSG::POINTER_MOVED:
            return pointerMoved();
        case MSG::KEY_UP:
            return released();
        default:
            return 0;
    }
}

int KCSlideEffect::pressed() {
    // A MOMENTAL effect never drags, so its pages change only through goToPage.
    if (!enabled || type_ == KE_TURN_TYPE::MOMENTAL || pageCount_ == 0 || target_ == nullptr) return 0;
    const glm::ivec2 p = pointer();
    const auto x = static_cast<float>(p.x), y = static_cast<float>(p.y);
    // The edges are exclusive, so a press exactly on the rect's border starts no drag.
    if (!(x > rect_.left && x < rect_.right && y > rect_.top && y < rect_.bottom)) return 0;
    dragging_ = true;
    lastX_ = p.x;
    lastY_ = p.y;
    // This start time is used by the flick test at release.
    dragStartMs_ = clockMs();
    bots_.clear();  // a running slide stops where it is
    if (delegate_ != nullptr) delegate_->slideStarted();
    return 0;
}

int KCSlideEffect::pointerMoved() {
    if (!dragging_) return 0;
    const glm::ivec2 p = pointer();
    if (type_ == KE_TURN_TYPE::SLIDE_HORIZONTAL) {
        // Only the motion since the previous event is applied, so the content follows the pointer
        // 1:1 along one axis and ignores the other.
        target_->position.x += static_cast<float>(p.x - lastX_);
    } else {
        target_->position.y += static_cast<float>(p.y - lastY_);
    }
    lastX_ = p.x;
    lastY_ = p.y;
    return 0;
}

int KCSlideEffect::released() {
    if (!dragging_) return 0;
    dragging_ = false;
    // The drag ends before any check, so later moves no longer shift the content even when no turn
    // follows.
    if (sliding() || pageCount_ == 0) return 0;
    // Clamped so that pages_ is indexed in range.
    const int current = std::clamp(currentPage_, 0, pageCount_ - 1);
    const glm::vec3 moved = target_->position - pages_[current].position;
    // When the chosen page does not exist, for example before the first, the content glides back
    // onto the current page.
    if (!goToPage(pageAfterRelease(moved.x))) goToPage(current);
    const float travel = type_ == KE_TURN_TYPE::SLIDE_HORIZONTAL ? moved.x : moved.y;
    // Travel is measured from the current page's resting place, not from the press point. For
    // example, a 3-pixel drag returns 0, so the release can still choose an item underneath.
    return std::fabs(travel) >= DRAG_DISTANCE ? STOP : 0;
}

int KCSlideEffect::pageAfterRelease(float dx) const {
    // Only horizontal sliding turns a page on release, and less than 100 pixels of travel keeps
    // the current page.
    if (type_ != KE_TURN_TYPE::SLIDE_HORIZONTAL || std::fabs(dx) < TURN_DISTANCE) return currentPage_;
    // Unsigned difference, so a wrap of the millisecond counter still measures right.
    const float held = static_cast<float>(clockMs() - dragStartMs_) / 1000.0f;
    // A quick release turns by the drag's direction, and dragging left (dx < 0) goes to the next
    // page. For example, dx = -150 after 0.3 s turns from page 2 to page 3.
    if (held <= FLICK_TIME) return dx < 0 ? currentPage_ + 1 : currentPage_ - 1;
    const auto x = static_cast<float>(pointer().x);
    // A slow drag turns the page only when the pointer ends beyond an inner threshold: left of
    // inner_.left gives the next page, right of inner_.right the previous one.
    if (x < inner_.left) return currentPage_ + 1;
    if (x > inner_.right) return currentPage_ - 1;
    return currentPage_;
}

}  // namespace KAD
