#include "engine/bots/G_EFFECT_BASE.h"

namespace KAD {

G_EFFECT_BASE::~G_EFFECT_BASE() = default;

bool G_EFFECT_BASE::update() {
    if (stages_.empty()) return false;
    stages_.front()->update();
    if (!stages_.front()->empty()) return false;
    // The ended stage is taken off first; its bots are deleted once its
    // callback has run, since the callback may still read what they moved.
    const std::unique_ptr<KCObjectList> ended = std::move(stages_.front());
    stages_.pop_front();
    stageEnded();
    return stages_.empty();
}

void G_EFFECT_BASE::addStage() { stages_.push_back(std::make_unique<KCObjectList>()); }

void G_EFFECT_BASE::addBot(std::unique_ptr<KC_BASE> bot) {
    if (!stages_.empty()) stages_.back()->add(std::move(bot));
}

}  // namespace KAD
