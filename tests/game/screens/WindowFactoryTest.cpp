// Which window class each "_type" gives once the game's factory is installed:
// the registry's classes with or without a name, the fallback's only with one.

#include "engine/windows/KCWindowManager.h"
#include "engine/windows/KCWindow_Confirm.h"
#include "engine/windows/KCWindow_Editbox.h"
#include "engine/windows/KCWindow_Simple.h"
#include "game/screens/gcWindowFactory.h"
#include "game/screens/gcWindow_ConfirmEx.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

namespace nonograms {
namespace {

using namespace KAD;

// The kinds of window a test can tell apart; NOTHING stands both for a null pointer and for a
// window of none of the four classes.
enum class Made { NOTHING, SIMPLE, EDITBOX, CONFIRM, CONFIRM_EX };

// The order of the casts decides the answer when a window matches more than one class, because the
// first match wins.
Made kindOf(const KCWindow* window) {
    if (window == nullptr) return Made::NOTHING;
    if (dynamic_cast<const gcWindow_ConfirmEx*>(window) != nullptr) return Made::CONFIRM_EX;
    if (dynamic_cast<const KCWindow_Confirm*>(window) != nullptr) return Made::CONFIRM;
    if (dynamic_cast<const KCWindow_Editbox*>(window) != nullptr) return Made::EDITBOX;
    if (dynamic_cast<const KCWindow_Simple*>(window) != nullptr) return Made::SIMPLE;
    return Made::NOTHING;
}

// Matching is exact and case-sensitive: the lowercase name and the empty string give nothing, and
// so do the confirm types.
TEST(WindowFactoryTest, FallbackMakesOnlyItsOwnTypes) {
    const struct {
        const char* type;
        Made made;
    } cases[] = {
        {"G_WINDOW_EDITBOX", Made::EDITBOX}, {"G_WINDOW_SIMPLE", Made::SIMPLE},
        {"G_WINDOW_CONFIRM", Made::NOTHING}, {"GG_WINDOW_CONFIRM_EX", Made::NOTHING},
        {"g_window_simple", Made::NOTHING},  {"", Made::NOTHING},
    };
    // kindOf gets the raw pointer, so an empty result counts as NOTHING.
    for (const auto& c : cases) EXPECT_EQ(kindOf(gcCreateFallbackWindow(c.type).get()), c.made) << c.type;
}

// The registry's confirm types are made with or without "_name", and the fallback's types only
// when "_name" is present.
TEST(WindowFactoryTest, ManagerMakesRegisteredTypesAlwaysAndFallbackTypesOnlyWithAName) {
    const struct {
        const char* attributes;
        Made made;
    } cases[] = {
        {R"(_type="G_WINDOW_SIMPLE" _name="a")", Made::SIMPLE},
        {R"(_type="G_WINDOW_SIMPLE")", Made::NOTHING},
        {R"(_type="G_WINDOW_EDITBOX" _name="b")", Made::EDITBOX},
        {R"(_type="G_WINDOW_EDITBOX")", Made::NOTHING},
        {R"(_type="G_WINDOW_CONFIRM")", Made::CONFIRM},
        {R"(_type="GG_WINDOW_CONFIRM_EX" _name="c")", Made::CONFIRM_EX},
        {R"(_type="G_WINDOW_OTHER" _name="d")", Made::NOTHING},
    };
    KCWindowManager manager;
    // The factory must be installed before createWindow is called.
    gcInstallWindowFactory(manager);
    for (const auto& c : cases) {
        pugi::xml_document document;
        // Each case becomes a self-closing element, such as <window _type="G_WINDOW_EDITBOX"/>. If
        // a case fails to parse, the test stops.
        ASSERT_TRUE(document.load_string((std::string("<window ") + c.attributes + "/>").c_str()));
        EXPECT_EQ(kindOf(manager.createWindow(document.first_child(), "inline")), c.made) << c.attributes;
    }
}

}  // namespace
}  // namespace nonograms
