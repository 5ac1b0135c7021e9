/*
 * Loads a list of named fonts through the resource cache and hands them out by name. load reads
 * each description, builds a KC_FONT with the page texture it acquires, and releases the
 * description XML once the font is built. releaseTextures gives the pages back and leaves the
 * fonts registered, each holding the default texture. KS_TEXT_STYLE looks a font up by name; apply
 * sets that shared font's colour and alignment for the next use.
 */
#include "engine/graphics/KCFontRegistry.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/graphics/KTextureSource.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KXmlValue.h"

namespace KAD {

KCFontRegistry::~KCFontRegistry() { releaseTextures(); }

bool KCFontRegistry::load(const std::string& resource, std::string* failed) {
    KCResourceCache* cache = resourceCache();
    // Without a cache, the list is treated as missing and the resource is named as failed.
    pugi::xml_document* list = cache != nullptr ? cache->acquireXml(resource) : nullptr;
    const pugi::xml_node fonts = list != nullptr ? list->child("fonts") : pugi::xml_node();
    if (!fonts) {
        if (list != nullptr) cache->release(list);
        if (failed != nullptr) *failed = resource;
        return false;
    }
    bool ok = true;
    for (const pugi::xml_node entry : fonts.children()) {
        const std::string name = attrText(entry, "name"), texture = attrText(entry, "texture"),
                          xml = attrText(entry, "xml");
        // Skipped entries are not reported; the first font with a name wins.
        if (name.empty() || texture.empty() || xml.empty() || fonts_.count(name) != 0) continue;
        pugi::xml_document* description = cache->acquireXml(xml);
        if (description == nullptr) {
            if (failed != nullptr) *failed = xml;
            ok = false;
            // Stops at the first unreadable description and still returns false; fonts added
            // before it stay registered.
            break;
        }
        fonts_[name] = std::make_unique<KC_FONT>(description->child("font"), acquireTexture(texture));
        cache->release(description);
    }
    cache->release(list);
    return ok;
}

KC_FONT* KCFontRegistry::find(const std::string& name) const {
    const auto it = fonts_.find(name);
    return it != fonts_.end() ? it->second.get() : nullptr;
}

void KCFontRegistry::releaseTextures() {
    for (auto& [name, font] : fonts_) {
        KS_TEXTURE* page = font->page();
        if (!isRealTexture(page)) continue;
        releaseTexture(page);
        // The quad keeps its size and holds the default texture, so the font stays usable.
        font->quad().setTexture(KS_QUAD_TEXTURE{defaultTexture(), font->quad().width(), font->quad().height()});
    }
}

void KCFontRegistry::clear() {
    // Pages are released before the fonts that hold them are deleted.
    releaseTextures();
    fonts_.clear();
}

bool KS_TEXT_STYLE::read(const pugi::xml_node& element, const KCFontRegistry& registry) {
    if (!element.attribute("fntName")) return false;
    fontName = attrText(element, "fntName");
    textToBytes4(attrText(element, "fntColor"), color);
    // Without "fntHotSpot", the alignment keeps its previous value.
    if (element.attribute("fntHotSpot")) alignment = hotSpotFromName(attrText(element, "fntHotSpot"));
    font = registry.find(fontName);
    // False still leaves the name and colour stored, and the font pointer null.
    return font != nullptr;
}

KC_FONT* KS_TEXT_STYLE::apply() const {
    if (font == nullptr) return nullptr;
    // The font is shared by every style that names it, so this colour and alignment hold until
    // another apply.
    font->quad().setColor(color);
    font->alignment = alignment;
    return font;
}

}  // namespace KAD
