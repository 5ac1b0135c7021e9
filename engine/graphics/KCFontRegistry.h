#pragma once
// The game's named fonts, listed in a fonts file: each entry names a font, a
// BMFont description and the page texture, both resource references.

#include "engine/graphics/KC_FONT.h"

#include <map>
#include <memory>
#include <string>

namespace KAD {

class KCFontRegistry {
public:
    KCFontRegistry() = default;
    KCFontRegistry(const KCFontRegistry&) = delete;
    KCFontRegistry& operator=(const KCFontRegistry&) = delete;
    ~KCFontRegistry();

    // Reads the "fonts" element of the named XML resource; entries missing
    // "name", "texture" or "xml", or repeating a name, are skipped. False
    // when the resource or its "fonts" element is missing, or when a font
    // description cannot be read: its reference is then in *failed.
    bool load(const std::string& resource, std::string* failed = nullptr);
    KC_FONT* find(const std::string& name) const;
    // Gives every page texture back to the cache.
    void releaseTextures();
    // Deletes every font.
    void clear();
    int size() const { return static_cast<int>(fonts_.size()); }

private:
    std::map<std::string, std::unique_ptr<KC_FONT>> fonts_;
};

// A registry font with a colour and an alignment, as layouts name it.
struct KS_TEXT_STYLE {
    KC_FONT* font = nullptr;
    std::string fontName;
    std::uint32_t color = 0xFFFFFFFFu;
    int alignment = 0;

    // Attributes "fntName" (required), "fntColor", "fntHotSpot"; true when
    // the font is registered.
    bool read(const pugi::xml_node& element, const KCFontRegistry& registry);
    // Colours the font's quad, sets its alignment and returns it (null when
    // the style has no font).
    KC_FONT* apply() const;
};

}  // namespace KAD
