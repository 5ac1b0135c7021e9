#include "game/puzzle/gcBot_ElementsEffect_Line.h"

#include "engine/bots/KCBot_Lerp.h"

#include <algorithm>

namespace nonograms {

namespace {

constexpr float kDefaultDuration = 5.0f;

KAD::KS_VECTOR2 shifted(const KAD::KS_VECTOR2& point, float by) { return {point.x + by, point.y + by}; }

}  // namespace

// The segment lies on x + y = F.x + F.y + 2L t as the movers run t from 0 to
// 1, so it passes from the first cell's centre to beyond the last cell's.
gcBot_ElementsEffect_Line::gcBot_ElementsEffect_Line(const KAD::G_ANIMATION& animation, gcCellList cells,
                                                     float duration, float delay)
    : KCBot(delay),
      animation_(animation),
      duration_(duration > 0.0f ? duration : kDefaultDuration),
      remaining_(std::move(cells)) {
    const glm::vec3& first = remaining_.front()->center();
    const glm::vec3& last = remaining_.back()->center();
    const float l = std::max(last.y - first.y, last.x - first.x);
    p1_ = {first.x - l, first.y + l};
    p2_ = {first.x + l, first.y - l};
    // Children run from the first update on, whatever the effect's own delay.
    children().add(std::make_unique<KAD::KCBot_LerpT<KAD::KS_VECTOR2>>(&p1_, p1_, shifted(p1_, l), duration_, 0.0f));
    children().add(std::make_unique<KAD::KCBot_LerpT<KAD::KS_VECTOR2>>(&p2_, p2_, shifted(p2_, l), duration_, 0.0f));
}

// Both pairs of ends lie strictly on different sides: the segment's ends of
// the line through the cell's diagonal, and the diagonal's ends of the
// segment's line. A segment of no length crosses nothing.
bool gcBot_ElementsEffect_Line::crosses(const gcElement& cell) const {
    const glm::vec2 t = cell.topLeft;
    const auto w = static_cast<float>(cell.cellSize.x);
    const auto h = static_cast<float>(cell.cellSize.y);
    const auto side = [&](const KAD::KS_VECTOR2& q) { return (q.y - t.y) * w - (q.x - t.x) * h; };
    const auto edge = [&](glm::vec2 q) { return (q.y - p1_.y) * (p2_.x - p1_.x) - (q.x - p1_.x) * (p2_.y - p1_.y); };
    return side(p1_) * side(p2_) < 0.0f && edge(t + glm::vec2(w, h)) * edge(t) < 0.0f;
}

int gcBot_ElementsEffect_Line::tick(float) {
    std::erase_if(remaining_, [this](gcElement* cell) {
        if (!crosses(*cell)) return false;
        cell->playEffect(animation_);
        return true;
    });
    return 0;
}

}  // namespace nonograms
