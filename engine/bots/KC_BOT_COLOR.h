#pragma once
// Fades a packed colour channel by channel to an end colour: all vertex
// colours of a mesh ("bot_color"), or one colour variable.

#include "engine/bots/KCEngineBot.h"

#include <cstdint>

namespace KAD {

class KC_MESH;

class KC_BOT_COLOR_KS : public KCEngineBot {
public:
    KC_BOT_COLOR_KS(float duration, std::uint32_t* target, std::uint32_t endColor, float startDelay = 0.0f);

protected:
    KC_BOT_COLOR_KS(float duration, std::uint32_t endColor, float startDelay);
    virtual std::uint32_t read() const;
    virtual void write(std::uint32_t argb);

    void captureStart() override;
    int tick(float dt) override;
    void finish() override;

private:
    std::uint32_t* variable_ = nullptr;
    float duration_, remaining_, elapsed_ = 0.0f;
    std::uint32_t start_ = 0, end_;
    int delta_[4] = {};  // alpha, red, green, blue
};

class KC_BOT_COLOR : public KC_BOT_COLOR_KS {
public:
    KC_BOT_COLOR(float duration, KC_MESH* target, std::uint32_t endColor, float startDelay = 0.0f);

protected:
    std::uint32_t read() const override;
    void write(std::uint32_t argb) override;

private:
    KC_MESH* mesh_;
};

}  // namespace KAD
