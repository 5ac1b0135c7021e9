/*
 * setInputState stores the pointer inputState returns, and setting nullptr clears it so no later
 * test sees this stack object.
 */
#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KS_INPUT.h"

#include <gtest/gtest.h>

TEST(EngineGlobals, InstalledServicesAreReturnedAndCleared) {
    KAD::KS_INPUT input;
    KAD::setInputState(&input);
    EXPECT_EQ(KAD::inputState(), &input);
    KAD::setInputState(nullptr);
    EXPECT_EQ(KAD::inputState(), nullptr);
}
