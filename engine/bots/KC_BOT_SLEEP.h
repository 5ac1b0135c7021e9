#pragma once
// Waits, then optionally sets a variable and calls back ("bot_sleep").

#include "engine/bots/KCEngineBot.h"

#include <cstdint>

namespace KAD {

class KC_BOT_SLEEP : public KCEngineBot {
public:
    KC_BOT_SLEEP(float duration, const KS_CALLBACK* completion = nullptr, std::int32_t value = 0);

    // Set by the creator; receives the value when the time is up.
    std::int32_t* target = nullptr;

protected:
    int tick(float dt) override;
    void finish() override;

private:
    float remaining_;
    std::int32_t value_;
};

}  // namespace KAD
