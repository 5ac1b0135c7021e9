// Thousands of seeded random plays: the checks of the fuzz target, run in
// every test build.

#include "PlayScript.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace nonograms;

TEST(PlayScript, RandomPlaysKeepTheFieldConsistent) {
    std::mt19937 random(20261214);
    for (int play = 0; play < 3000; ++play) {
        std::vector<std::uint8_t> bytes(2 + 18 + 4 * (random() % 40));
        for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
        ASSERT_EQ(gcPlayScript::play(bytes.data(), bytes.size()), "") << "play " << play;
    }
}
