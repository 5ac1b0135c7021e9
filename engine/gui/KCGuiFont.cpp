/*
 * Builds a glyph font from a cached XML document over a page texture and measures characters with
 * it; release drops both, and a later acquire loads again.
 */
#include "engine/gui/KCGuiFont.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/resources/KCResourceCache.h"

namespace KAD {

KCGuiFont::KCGuiFont(std::string documentName, std::string textureName)
    : documentName_(std::move(documentName)), page_(std::move(textureName)) {}

void KCGuiFont::acquire() {
    KCResourceCache* cache = resourceCache();
    // A held font returns early, so repeated acquires take no second texture reference.
    if (font_ != nullptr || cache == nullptr) return;
    pugi::xml_document* document = cache->acquireXml(documentName_);
    if (document == nullptr) return;
    auto font = std::make_unique<KC_FONT>(document->child("font"), page_.acquire());
    cache->release(document);
    // Only a load result of 1 keeps the font; otherwise the page reference taken for it is given
    // back.
    if (font->loadResult() == 1) {
        font_ = std::move(font);
    } else {
        page_.release();
    }
}

void KCGuiFont::release() {
    font_.reset();
    page_.release();
}

float KCGuiFont::advance(char16_t code) const {
    if (font_ == nullptr) return 0.0f;
    const KC_FONT::Glyph* glyph = font_->glyph(code);
    // A character without a glyph measures as '?'.
    if (glyph == nullptr) glyph = font_->glyph(u'?');
    return glyph != nullptr ? static_cast<float>(glyph->xadvance + font_->letterSpacing) : 0.0f;
}

}  // namespace KAD
