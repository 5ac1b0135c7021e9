// Every character the game shows must be in the bitmap fonts: a character a
// font lacks is drawn as nothing, so a Russian dash or quote silently
// vanishes from a sentence. Every font is made from one character set, so each
// must hold every character of every shipped text, in both languages.

#include "BuiltResources.h"

#include "engine/resources/KCStringTable.h"
#include "engine/resources/KUtf.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kLanguages[] = {"en", "ru"};

std::string hexCode(char16_t c) {
    char text[8];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// The characters the game's texts use, each with one text id that shows it.
std::map<char16_t, std::string> shippedCharacters() {
    std::map<char16_t, std::string> characters;
    for (const char* language : kLanguages) {
        pugi::xml_document document;
        const fs::path file = fs::path(KAD_BIN_DIR) / "Resources" / "data" / language / "strings.xml";
        EXPECT_TRUE(document.load_file(file.c_str())) << file;
        KAD::KCStringTable strings;
        strings.read(document);
        for (const KAD::KS_STRING_ROW& row : strings.rows()) {
            for (const char16_t c : KAD::utf8ToUtf16(row.text)) {
                if (c >= u' ') characters.emplace(c, std::string(language) + ": " + row.id);
            }
        }
    }
    return characters;
}

}  // namespace

class FontCharacters : public BuiltResources {
protected:
    // The character codes a font's description holds.
    std::set<char16_t> charactersOf(const std::string& font) {
        std::set<char16_t> codes;
        if (const pugi::xml_document* description = xml("data/share/font " + font + ".xml")) {
            for (const pugi::xml_node c : description->child("font").child("chars").children("char"))
                codes.insert(static_cast<char16_t>(c.attribute("id").as_uint()));
        }
        return codes;
    }
};

TEST_F(FontCharacters, EveryFontHoldsEveryCharacterOfEveryShippedText) {
    const std::map<char16_t, std::string> shipped = shippedCharacters();
    // The typographic marks of the Russian texts are what went missing once.
    for (const char16_t mark : {u'—', u'«', u'»'}) EXPECT_TRUE(shipped.count(mark)) << hexCode(mark) << " is unused";
    const std::set<std::string> fonts = registeredFonts();
    ASSERT_GE(fonts.size(), 2u) << "no font list";
    for (const std::string& font : fonts) {
        const std::set<char16_t> held = charactersOf(font);
        ASSERT_FALSE(held.empty()) << font << " has no characters";
        for (const auto& [c, where] : shipped)
            EXPECT_TRUE(held.count(c)) << font << " lacks " << hexCode(c) << ", shown by " << where;
        for (const char16_t mark : {u'–', u'—', u'«', u'»', u'…', u'\u00A0', u'“', u'”', u'„'})
            EXPECT_TRUE(held.count(mark)) << font << " lacks " << hexCode(mark) << " for texts to come";
    }
}
