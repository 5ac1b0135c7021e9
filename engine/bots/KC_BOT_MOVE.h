#pragma once
// Moves a transform's position in a straight line to an end point ("bot_move").

#include "engine/bots/KCEngineBot.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"

namespace KAD {

class KC_BOT_MOVE : public KCEngineBot {
public:
    // A duration of 0 takes the time the speed needs from the origin to the
    // end; with neither, the move lasts one second.
    KC_BOT_MOVE(float duration, float speed, KS_TRANSFORM3_AUTO* target, float endX, float endY, float endZ,
                float startDelay = 0.0f);

protected:
    void captureStart() override;
    // Ends one tick after it reached the end point.
    int tick(float dt) override;
    // Puts the target on the end point and lets it go; later calls do nothing to it.
    void finish() override;

private:
    KS_TRANSFORM3_AUTO* target_;
    glm::vec3 from_{0.0f}, to_;
    float duration_, elapsed_ = 0.0f;
};

class KC_BOT_MOVE_ON : public KC_BASE {
public:
    // Moves by (offsetX, offsetY) relative to wherever the target is, over the
    // duration, or at the speed when the duration is 0.
    KC_BOT_MOVE_ON(float duration, float speed, KS_TRANSFORM3_AUTO* target, float offsetX, float offsetY);

    // Update moves; the completion callback comes by message 38. Finish is
    // not handled: the move always runs its course.
    int message(int code, const glm::vec3& point, std::intptr_t data) override;

    float speed() const { return speed_; }
    float duration() const { return total_; }

private:
    KS_TRANSFORM3_AUTO* target_;
    float offsetX_, offsetY_;
    float speed_, total_, remaining_;
    KS_CALLBACK completion_;
};

}  // namespace KAD
