#pragma once
// A queue of stages, each a group of bots that run together. The front stage
// runs; when its last bot has finished, the stage ends and the next one runs
// from the next update on. G_EFFECT_T adds a callback per stage, called with
// the stage's argument when the stage ends.

#include "engine/bots/KCObjectList.h"
#include "engine/core/Closure.h"

#include <deque>
#include <memory>
#include <utility>

namespace KAD {

class G_EFFECT_BASE {
public:
    G_EFFECT_BASE() = default;
    G_EFFECT_BASE(const G_EFFECT_BASE&) = delete;
    G_EFFECT_BASE& operator=(const G_EFFECT_BASE&) = delete;
    virtual ~G_EFFECT_BASE();

    // Advances the front stage; true in the update in which the last stage
    // ended (and its callback added none), false before and with no stage at
    // all. The owner must keep the effect alive while it updates.
    virtual bool update();
    // Appends an empty stage without a callback.
    virtual void addStage();
    // Into the last stage, which owns it; with no stage the bot is dropped.
    void addBot(std::unique_ptr<KC_BASE> bot);

    int stageCount() const { return static_cast<int>(stages_.size()); }

protected:
    // The front stage has ended and is gone; a stage callback runs here.
    virtual void stageEnded() {}

private:
    std::deque<std::unique_ptr<KCObjectList>> stages_;
};

template <class T>
class G_EFFECT_T : public G_EFFECT_BASE {
public:
    using Callback = Closure<void(T)>;

    void addStage() override { addStage(T{}, Callback{}); }
    // The callback may be empty.
    void addStage(T argument, Callback callback) {
        G_EFFECT_BASE::addStage();
        callbacks_.push_back(std::move(callback));
        arguments_.push_back(argument);
    }

protected:
    // The entry leaves the queues before it is called, so a callback that
    // adds stages or ends the effect's owner finds a consistent queue.
    void stageEnded() override {
        const Callback callback = std::move(callbacks_.front());
        const T argument = arguments_.front();
        callbacks_.pop_front();
        arguments_.pop_front();
        callback(argument);
    }

private:
    std::deque<Callback> callbacks_;
    std::deque<T> arguments_;
};

}  // namespace KAD
