#pragma once
// A behaviour object: waits out a start delay on a private timer, then calls
// start and ticks once per update until the tick answers DONE. Child bots in
// its private list run before each tick and die with it.

#include "engine/bots/KCObjectList.h"

#include <functional>

namespace KAD {

class KCBot : public KC_BASE {
public:
    explicit KCBot(float startDelay = 0.0f);

    // Update runs the current step, finish calls finish(); others answer 0.
    int message(int code, const glm::vec3& point, std::intptr_t data) override;

    virtual void start() {}
    // 0 while running, DONE when finished.
    virtual int tick(float dt) = 0;
    // Jumps to the end state.
    virtual void finish() = 0;

    // Called once, just before the bot answers DONE.
    std::function<void()> completion;
    float startDelay() const { return startDelay_; }
    bool started() const { return started_; }

protected:
    // Runs the completion callback the first time only.
    void complete();
    KCObjectList& children() { return children_; }

private:
    void begin();

    KCObjectList children_;
    float startDelay_;
    bool started_ = false;
    bool completed_ = false;
};

}  // namespace KAD
