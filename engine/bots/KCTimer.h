#pragma once
// A one-shot countdown living in an object list: after `duration` seconds of
// update messages it calls its callback once and goes inactive.

#include "engine/bots/KC_BASE.h"

#include <functional>

namespace KAD {

class KCTimer : public KC_BASE {
public:
    KCTimer(float duration, std::function<void()> callback);

    // Update counts the frame delta; finish makes the next update fire.
    // Every message answers 0.
    int message(int code, const glm::vec3& point, std::intptr_t data) override;

    float duration = 0.0f;
    float elapsed = 0.0f;
    bool active = true;
    std::function<void()> callback;
};

}  // namespace KAD
