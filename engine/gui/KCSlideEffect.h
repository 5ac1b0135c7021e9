#pragma once
// Turns the pages of a paged grid by moving its content transform: the player
// drags the content inside a slide rectangle, and on release it slides to the
// next or previous page (a quick flick or a drag past the inner thresholds)
// or back to the page it came from. Code turns pages through goToPage.

#include "engine/bots/KCObjectList.h"
#include "engine/bots/KC_BASE.h"
#include "engine/frame/KCallbacks.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"

#include <cstdint>
#include <vector>

namespace KAD {

class KCSlideEffectDelegate;

enum class KE_TURN_TYPE : int { SLIDE_HORIZONTAL = 0, SLIDE_VERTICAL = 1, MOMENTAL = 2 };

struct KS_SLIDE_RECT {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class KCSlideEffect : public KC_BASE {
public:
    // A release this long after the press, or sooner, flicks the page.
    static constexpr float FLICK_TIME = 0.5f;
    // The content must have moved this far for a release to turn the page.
    static constexpr float TURN_DISTANCE = 100.0f;
    // A drag this long or longer is not also a click on an item.
    static constexpr float DRAG_DISTANCE = 4.0f;

    KCSlideEffect(KCSlideEffectDelegate* delegate, KS_TRANSFORM3_AUTO* target);

    // 1 runs the slide, 47 may start a drag, 49 drags, 48 ends it (STOP when
    // the drag moved the content, so that the release chooses nothing).
    int message(int code, const glm::vec3& point, std::intptr_t data) override;

    void setTurnType(KE_TURN_TYPE type);
    void setSlideRect(const KS_SLIDE_RECT& rect);
    void setPageOffset(float x, float y);
    // Rebuilds the resting transform of every page.
    void setPageCount(int count);

    // Starts the slide to page p; false when there is no such page.
    bool goToPage(int page);

    bool enabled = true;
    float speed = 1500.0f;  // pixels per second

    int currentPage() const { return currentPage_; }
    int pageCount() const { return pageCount_; }
    bool dragging() const { return dragging_; }
    bool sliding() const { return !bots_.empty(); }
    const KS_TRANSFORM3_AUTO& pageTransform(int page) const { return pages_[page]; }
    const KS_SLIDE_RECT& innerThresholds() const { return inner_; }

private:
    static std::int32_t pageReached(std::intptr_t self);
    void rebuildPages();
    void rebuildThresholds();
    int pressed();
    int pointerMoved();
    int released();
    int pageAfterRelease(float dx) const;

    KCObjectList bots_;
    KCSlideEffectDelegate* delegate_;
    KS_TRANSFORM3_AUTO* target_;
    KE_TURN_TYPE type_ = KE_TURN_TYPE::SLIDE_HORIZONTAL;
    int pageCount_ = 1;
    KS_SLIDE_RECT rect_{412, 284, 612, 484};
    KS_SLIDE_RECT inner_;
    float offsetX_ = 1024, offsetY_ = 768;
    KS_CALLBACK completion_;
    bool dragging_ = false;
    int currentPage_ = 0, targetPage_ = 0;
    int lastX_ = 0, lastY_ = 0;
    std::uint32_t dragStartMs_ = 0;
    std::vector<KS_TRANSFORM3_AUTO> pages_;
};

}  // namespace KAD
