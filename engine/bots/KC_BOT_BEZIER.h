#pragma once
// Moves a transform along a cubic ("bot_move_cubebezier") or quadratic
// ("bot_move_quadbezier") curve from where it stands to an end point. The
// bots add the curve's step to the position, so other movers combine with
// them.

#include "engine/bots/KCEngineBot.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"

namespace KAD {

class KCBezierBot : public KCEngineBot {
public:
    float duration() const { return duration_; }
    float speed() const { return speed_; }

protected:
    KCBezierBot(const char* botName, KS_TRANSFORM3_AUTO* target, const glm::vec3& end, float duration, float speed,
                float startDelay);

    virtual glm::vec3 curve(float u) const = 0;
    void captureStart() override;
    // Moves the target by the curve's change over the next dt.
    void step(float dt);

    KS_TRANSFORM3_AUTO* target_;
    glm::vec3 start_{0.0f}, end_;
    float duration_, speed_;
    float remaining_ = 0.0f, u_ = 0.0f;
};

class KC_BOT_MOVE_CUBEBEZIER : public KCBezierBot {
public:
    KC_BOT_MOVE_CUBEBEZIER(KS_TRANSFORM3_AUTO* target, const glm::vec3& control1, const glm::vec3& control2,
                           const glm::vec3& end, float duration, float speed = 0.0f, float startDelay = 0.0f);

protected:
    glm::vec3 curve(float u) const override;
    int tick(float dt) override;
    void finish() override;

private:
    glm::vec3 c1_, c2_;
};

class KC_BOT_MOVE_QUADBEZIER : public KCBezierBot {
public:
    KC_BOT_MOVE_QUADBEZIER(KS_TRANSFORM3_AUTO* target, const glm::vec3& control, const glm::vec3& end, float duration,
                           float speed = 0.0f, float startDelay = 0.0f);

protected:
    glm::vec3 curve(float u) const override;
    // Snaps onto the end point when the time is up.
    int tick(float dt) override;
    void finish() override;

private:
    glm::vec3 c_;
};

}  // namespace KAD
