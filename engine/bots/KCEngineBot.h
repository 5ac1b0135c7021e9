#pragma once
// The common life of the engine's "bot_" objects: a start delay counted down
// by update messages, then a tick per update; a completion callback handed
// over by message and called once; finish by message.

#include "engine/bots/KC_BASE.h"
#include "engine/frame/KCallbacks.h"

namespace KAD {

class KCEngineBot : public KC_BASE {
public:
    // Engine bots sort first and, with their draw layer 0, are never drawn
    // by a list with the default filter.
    KCEngineBot(const char* botName, float startDelay);

    // 1 counts the delay down or ticks; 38 copies the KS_CALLBACK that data
    // points to; 45 finishes. Others answer 0.
    int message(int code, const glm::vec3& point, std::intptr_t data) override;

    void setCompletion(const KS_CALLBACK& callback) { completion_ = callback; }
    float startDelay() const { return startDelay_; }

protected:
    // Takes the state the bot starts from, once the delay is over.
    virtual void captureStart() {}
    virtual int tick(float dt) = 0;
    virtual void finish() {}
    // For constructors: a bot without delay starts from the state it is made in.
    void captureIfNoDelay();
    // Calls the completion callback the first time only.
    void complete();

private:
    float startDelay_;
    KS_CALLBACK completion_;
    bool completed_ = false;
};

// Runs a KS_CALLBACK with its user data when it has a function.
void runCallback(const KS_CALLBACK& callback);

}  // namespace KAD
