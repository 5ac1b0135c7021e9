#pragma once
// The game's one generator for the cell a hint opens: a 32-bit linear
// congruential sequence that starts from 0 with the game and is reseeded
// each time a level's start window opens, so a given seed always gives the
// same hints on the same field.

#include <cstdint>

namespace nonograms {

class gcHintRandom {
public:
    void seed(std::uint32_t value) { state_ = value; }
    // The next value of the sequence; wraps modulo 2^32.
    std::uint32_t next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_;
    }
    // The next value taken modulo count (count > 0).
    std::uint32_t pick(std::uint32_t count) { return next() % count; }

private:
    std::uint32_t state_ = 0;
};

}  // namespace nonograms
