/*
 * Builds a text label from layout attributes and draws it through a font mesh. The mesh takes its
 * glyph data from a font document and its page from the label's texture. acquireTextures() takes
 * the texture and may read the document through the resource cache. releaseTextures() hands the
 * texture back and gives the font whatever the holder still returns. Alpha changes only the alpha
 * of the font colour.
 */
#include "engine/gui/KC_GUI_WLABEL.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KGraphicsTypes.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KUtf.h"
#include "engine/resources/KXmlValue.h"

#include <algorithm>

namespace KAD {

KC_GUI_WLABEL::KC_GUI_WLABEL(std::string fontDocument, std::string fontTexture)
    : KC_GUI_OBJECT(GUI_TYPE::WLABEL), fontDocument_(std::move(fontDocument)), fontTexture_(std::move(fontTexture)) {
    font_.transform.parent = &transform;
    font_.alignment = HS_MID;
}

std::unique_ptr<KC_GUI_OBJECT> KC_GUI_WLABEL::create(const pugi::xml_node& element) {
    const pugi::xml_attribute font = element.attribute("FONT"), texture = element.attribute("FONT_TEXTURE");
    if (!font || !texture) return nullptr;
    auto label = std::make_unique<KC_GUI_WLABEL>(font.value(), texture.value());
    label->text_ = utf8ToUtf16(attrText(element, "TEXT"));
    if (const pugi::xml_attribute height = element.attribute("LINE_HEIGHT"))
        label->lineHeight_ = static_cast<unsigned>(std::max(0, textToInt(height.value())));
    if (const pugi::xml_attribute hot = element.attribute("HOT_SPOT")) {
        const int code = textToInt(hot.value());
        // A code outside HS_UL..HS_DR keeps the centred alignment.
        if (code >= HS_UL && code <= HS_DR) label->font_.alignment = code;
    }
    if (const pugi::xml_attribute color = element.attribute("FONT_COLOR"))
        textToBytes4(color.value(), label->font_.color);
    return label;
}

void KC_GUI_WLABEL::acquireTextures() {
    const bool hadTexture = fontTexture_.get() != nullptr;
    KS_TEXTURE* page = fontTexture_.acquire();
    KCResourceCache* cache = resourceCache();
    // The document is read only when no texture was held before this call, and not at all without
    // a resource cache. The font gets room for the text plus one character.
    if (!hadTexture && cache != nullptr) {
        if (pugi::xml_document* document = cache->acquireXml(fontDocument_)) {
            font_.load(document->child("font"), page, static_cast<int>(text_.size()) + 1);
            cache->release(document);
        }
        if (lineHeight_ != 0) font_.setLineHeight(lineHeight_);
    }
    font_.setPage(page);
    applyAlpha(alpha);
}

void KC_GUI_WLABEL::releaseTextures() {
    fontTexture_.release();
    font_.setPage(fontTexture_.get());
}

void KC_GUI_WLABEL::applyAlpha(float value) {
    KS_COLORf color = unpackColor(font_.color);
    color.a = value;
    font_.color = packColor(color);
}

void KC_GUI_WLABEL::setText(std::string_view utf8) {
    text_ = utf8ToUtf16(utf8);
    // This makes room for one character per UTF-8 byte, which is never fewer than the UTF-16 units
    // the text becomes.
    font_.setCapacity(static_cast<int>(utf8.size()));
}

void KC_GUI_WLABEL::setText(std::u16string text) {
    text_ = std::move(text);
    font_.setCapacity(static_cast<int>(text_.size()));
}

void KC_GUI_WLABEL::draw() {
    // The text is drawn at the label's own origin, and the font's alignment places it around that
    // point.
    if (visible) font_.drawText(0.0f, 0.0f, text_);
}

}  // namespace KAD
