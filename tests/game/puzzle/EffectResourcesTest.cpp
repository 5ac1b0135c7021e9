#include "game/puzzle/gcEffectResources.h"

#include <gtest/gtest.h>

#include <string>

using namespace nonograms;

namespace {

std::string effects(const std::string& openDelay) {
    return "<effects><animations><a name='square'><ANIMATION frames='2147483647'/></a><a name='cross'/>"
           "<a name='end_level'/></animations><settings><param key='open_delay' value='" +
           openDelay + "'/><param key='end_level_time' value='2'/></settings></effects>";
}

}  // namespace

// The play scene counts these times down every frame: a negative or endless
// one is a load error naming the setting, not a stalled level.
TEST(EffectResources, TimesMustBeFiniteAndInRange) {
    const struct {
        const char* value;
        const char* reason;
    } cases[] = {
        {"0.05", ""},
        {"0", ""},
        {"nan", ""},  // not a number: a setting reads it as 0
        {"1e308", "setting \"open_delay\" must be a time from 0 to 3600 seconds"},
        {"-1", "setting \"open_delay\" must be a time from 0 to 3600 seconds"},
        {"2147483647", "setting \"open_delay\" must be a time from 0 to 3600 seconds"},
    };
    const KAD::KCFontRegistry fonts;
    for (const auto& c : cases) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(effects(c.value).c_str()));
        gcEffectResources resources;
        EXPECT_EQ(resources.load(document.first_child(), fonts), c.reason) << c.value;
    }
    pugi::xml_document document;
    document.load_string(effects("0.05").c_str());
    gcEffectResources resources;
    ASSERT_EQ(resources.load(document.first_child(), fonts), "");
    EXPECT_EQ(resources.animation("square")->frameCount(), KAD::G_ANIMATION::kMaxFrames);
}
