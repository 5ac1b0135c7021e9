// The cell effects of the process, started by scripts and by the scene.
#include "game/puzzle/gcBot_ElementsEffect_Cell.h"
#include "game/puzzle/gcBot_ElementsEffect_Line.h"
#include "game/puzzle/gcBot_ElementsEffect_Random.h"
#include "game/puzzle/gcProcess.h"

#include <algorithm>
#include <cmath>

namespace nonograms {

namespace {

// Effects count these down frame by frame: no endless or negative waits.
constexpr float kMaxSeconds = 3600.0f;

bool isTime(float seconds) { return std::isfinite(seconds) && std::fabs(seconds) <= kMaxSeconds; }

}  // namespace

bool gcProcess::startCellEffect(gcCellEffect kind, gcCellSet set, float first, float delay, float third,
                                const std::string& animation) {
    return addCellEffect(kind, &sets_[set], sets_[set], {first, delay, third}, animation);
}

bool gcProcess::startCellEffect(gcCellEffect kind, const gcCellList& cells, float first, float delay, float third,
                                const std::string& animation) {
    return addCellEffect(kind, nullptr, cells, {first, delay, third}, animation);
}

// An empty set would leave a sweep without ends and a random effect without
// a cell to take.
bool gcProcess::addCellEffect(gcCellEffect kind, const gcCellList* liveSet, const gcCellList& cells,
                              const std::array<float, 3>& numbers, const std::string& animation) {
    const KAD::G_ANIMATION* look = effects_ != nullptr ? effects_->animation(animation) : nullptr;
    if (look == nullptr || cells.empty() || !std::all_of(numbers.begin(), numbers.end(), isTime)) return false;
    const auto [first, delay, third] = numbers;
    switch (kind) {
        case gcCellEffect::LINE:
            behaviours_.add(std::make_unique<gcBot_ElementsEffect_Line>(*look, cells, first, delay));
            break;
        case gcCellEffect::CELL:
            behaviours_.add(std::make_unique<gcBot_ElementsEffect_Cell>(*look, cells, first, delay, third));
            break;
        case gcCellEffect::RANDOM:
            if (liveSet != nullptr)
                behaviours_.add(gcBot_ElementsEffect_Random::following(*look, *liveSet, first, delay, third, random_));
            else
                behaviours_.add(gcBot_ElementsEffect_Random::copying(*look, cells, first, delay, third, random_));
            break;
    }
    return true;
}

}  // namespace nonograms
