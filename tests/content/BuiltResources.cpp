/*
 * Test fixture that reaches built data through the same resource cache the game uses, rooted at
 * bin/Resources. SetUp mounts the shared font, gameplay and demo-level repositories; xml() parses
 * documents through the cache and records each one so TearDown can release it; fileOf() turns a
 * reference into an on-disk path. expectOneShotAnimation combines these to check a sprite's
 * texture file against its ANIMATION grid.
 */
#include "BuiltResources.h"

#include "engine/resources/KXmlValue.h"

#include <stb_image.h>

namespace {

// The texture reference of a sprite description: its FILE child, else its TEXTURE attribute.
std::string textureOf(const pugi::xml_node& sprite) {
    // A FILE child takes precedence; the TEXTURE attribute is read only when there is no FILE
    // child.
    const pugi::xml_node file = sprite.child("FILE");
    return file ? KAD::elementText(file) : KAD::attrText(sprite, "TEXTURE");
}

}  // namespace

std::string BuiltResources::root() { return std::string(KAD_BIN_DIR) + "/Resources/"; }

void BuiltResources::SetUp() {
    // Each mount must report exactly one repository, and a failed ASSERT here stops the test
    // before its body runs.
    for (const char* repository : {"data/share/font", "data/share/gameplay", "data/share/levels/demo"})
        ASSERT_EQ(cache.mount(repository), 1) << "cannot mount \"" << repository << "\" below " << root();
}

void BuiltResources::TearDown() {
    // Only documents fetched through xml() are released here; a document taken straight from the
    // cache stays held.
    for (const pugi::xml_document* document : acquired_) cache.release(document);
}

const pugi::xml_document* BuiltResources::xml(const std::string& reference) {
    pugi::xml_document* document = cache.acquireXml(reference);
    if (document != nullptr) acquired_.insert(document);
    return document;
}

std::string BuiltResources::fileOf(const std::string& reference) {
    const KAD::KS_RESOURCE* entry = cache.find(reference);
    if (entry == nullptr) return {};
    // Example: path "data/share/gui" and name "button.png" give root() +
    // "data/share/gui/button.png"; an empty path leaves root() + name.
    return root() + (entry->path.empty() ? "" : entry->path + "/") + entry->name;
}

std::set<std::string> BuiltResources::registeredFonts() {
    std::set<std::string> names;
    if (const pugi::xml_document* fonts = xml("data/share/font fonts.xml")) {
        for (const pugi::xml_node font : fonts->child("fonts").children()) names.insert(font.attribute("name").value());
    }
    return names;
}

void BuiltResources::expectOneShotAnimation(const pugi::xml_node& element, const std::string& what) {
    ASSERT_TRUE(element) << what << " is missing";
    const std::string texture = textureOf(element);
    const std::string path = fileOf(texture);
    ASSERT_FALSE(path.empty()) << what << ": no file for \"" << texture << "\"";
    int width = 0, height = 0, channels = 0;
    ASSERT_EQ(stbi_info(path.c_str(), &width, &height, &channels), 1) << what << ": " << path << " is no picture";

    const pugi::xml_node animation = element.child("ANIMATION");
    ASSERT_TRUE(animation) << what << " has no ANIMATION child";
    int columns = 0, rows = 0;
    ASSERT_TRUE(KAD::textToIntPair(KAD::attrText(animation, "grid"), columns, rows)) << what;
    ASSERT_GT(columns, 0) << what;
    ASSERT_GT(rows, 0) << what;
    // Example: 256 pixels over 4 columns passes; 250 over 4 fails.
    EXPECT_EQ(width % columns, 0) << what << ": " << width << " pixels do not divide into " << columns << " frames";
    EXPECT_EQ(height % rows, 0) << what << ": " << height << " pixels do not divide into " << rows << " rows";
    const int frames = KAD::attrInt(animation, "frames");
    // A missing "frames" attribute reads as 0 and so fails.
    EXPECT_TRUE(frames >= 1 && frames <= columns * rows) << what << ": " << frames << " frames";
    EXPECT_GT(KAD::attrInt(animation, "fps"), 0) << what;
    // An absent "loop" means looping.
    EXPECT_TRUE(animation.attribute("loop") && !KAD::attrBool(animation, "loop")) << what << " loops";
}
