// The play scene's shared data files as the build made them: what a level
// load needs from them is there, and every picture and font they name exists.

#include "BuiltResources.h"

#include "engine/core/KCPropertyMap.h"
#include "engine/resources/KXmlValue.h"
#include "game/puzzle/gcClueView.h"

using namespace nonograms;

namespace {

using GameplayData = BuiltResources;

}  // namespace

// The game ends at start when a font's description is missing, and draws a
// blank page when its texture is.
TEST_F(GameplayData, EveryRegisteredFontHasItsFiles) {
    const pugi::xml_document* fonts = xml("data/share/font fonts.xml");
    ASSERT_NE(fonts, nullptr);
    for (const pugi::xml_node font : fonts->child("fonts").children()) {
        SCOPED_TRACE(font.attribute("name").value());
        EXPECT_NE(xml(font.attribute("xml").value()), nullptr);
        EXPECT_FALSE(fileOf(font.attribute("texture").value()).empty());
    }
}

TEST_F(GameplayData, ClueViewsLoadWithRegisteredFonts) {
    const pugi::xml_document* numbers = xml("data/share/gameplay numbers.xml");
    ASSERT_NE(numbers, nullptr);
    const std::set<std::string> fonts = registeredFonts();
    const std::pair<const char*, gcClueView::Orientation> views[] = {{"numbersLeft", gcClueView::ROWS},
                                                                     {"numbersUp", gcClueView::COLUMNS}};
    for (const auto& [name, orientation] : views) {
        SCOPED_TRACE(name);
        const pugi::xml_node element = numbers->document_element().child(name);
        gcClueView view(orientation);
        // A missing attribute fails every level load.
        ASSERT_TRUE(view.load(element, -2, 28, 10, 5));
        EXPECT_TRUE(fonts.count(view.fontName())) << "no font \"" << view.fontName() << "\"";
        expectOneShotAnimation(element, std::string(name) + " cross mark");
    }
}

TEST_F(GameplayData, EffectsHoldTheCellAnimationsFontAndTimings) {
    const pugi::xml_document* effects = xml("data/share/gameplay effects.xml");
    ASSERT_NE(effects, nullptr);
    const pugi::xml_node root = effects->document_element();

    for (const char* name : {"square", "cross", "end_level"})
        expectOneShotAnimation(root.child("animations").find_child_by_attribute("name", name), name);

    const pugi::xml_node style = root.child("font_selected");
    EXPECT_TRUE(registeredFonts().count(KAD::attrText(style, "fntName"))) << "no selection font";
    // The colour is four decimal bytes; any other form leaves the text white.
    std::uint32_t color = 0;
    ASSERT_TRUE(KAD::textToBytes4(KAD::attrText(style, "fntColor"), color));
    EXPECT_GT(color >> 24, 0u) << "the selection count would be invisible";

    KAD::KCPropertyMap settings;
    settings.load(root.child("settings"));
    for (const char* key : {"open_delay", "end_level_time"}) {
        ASSERT_NE(settings.find(key), nullptr) << key;
        EXPECT_GT(settings.find(key)->asFloat, 0.0f) << key;
    }
}
