#include "engine/graphics/KC_FONT.h"

#include "engine/graphics/KHotSpot.h"
#include "engine/resources/KXmlValue.h"

#include <algorithm>
#include <cmath>

namespace KAD {

KC_FONT::KC_FONT(const pugi::xml_node& font, KS_TEXTURE* page) { load(font, page); }

void KC_FONT::load(const pugi::xml_node& font, KS_TEXTURE* page) {
    lineHeight_ = attrInt(font.child("common"), "lineHeight");
    letterSpacing = 0;
    quad_.setTexture(page);
    // A page without pixels would divide by zero; one pixel keeps the maths finite.
    pageWidth_ = page != nullptr ? static_cast<float>(std::max(page->width, 1)) : 1.0f;
    pageHeight_ = page != nullptr ? static_cast<float>(std::max(page->height, 1)) : 1.0f;
    glyphs_.clear();
    for (const pugi::xml_node c : font.child("chars").children()) {
        Glyph g;
        g.id = attrInt(c, "id");
        const int x = attrInt(c, "x"), y = attrInt(c, "y");
        g.width = attrInt(c, "width");
        g.height = attrInt(c, "height");
        g.xoffset = attrInt(c, "xoffset");
        g.yoffset = attrInt(c, "yoffset");
        g.xadvance = attrInt(c, "xadvance");
        g.u0 = static_cast<float>(x) / pageWidth_;
        g.v0 = static_cast<float>(y) / pageHeight_;
        g.u1 = static_cast<float>(x + g.width) / pageWidth_;
        g.v1 = static_cast<float>(y + g.height) / pageHeight_;
        glyphs_[g.id] = g;
    }
    if (glyphs_.empty()) {
        loadResult_ = -1;
        return;
    }
    quad_.setHotSpot(HS_MID);
    alignment = 0;
    loadResult_ = 1;
}

const KC_FONT::Glyph* KC_FONT::glyph(int code) const {
    const auto it = glyphs_.find(code);
    return it != glyphs_.end() ? &it->second : nullptr;
}

float KC_FONT::lineWidth(std::u16string_view text) const {
    float width = 0.0f;
    for (char16_t c : text) {
        if (c == u'\n') break;
        const Glyph* g = glyph(c);
        if (g != nullptr && g->xadvance >= 1) {
            width += static_cast<float>(g->xadvance + letterSpacing) * quad_.transform->scale.x;
        }
    }
    return width;
}

int KC_FONT::horizontalOffset(std::u16string_view line) const {
    const int w = static_cast<int>(lineWidth(line));
    const int column = alignment % 3;
    return column == 0 ? 0 : column == 1 ? -(w / 2) : -w;
}

int KC_FONT::verticalOffset(int lines) const {
    const int height = lines * lineHeight_;
    switch (alignment) {
        case 1:
            return height / 2;
        case 3:
        case 4:
        case 5:
            return static_cast<int>(std::trunc(-0.5 * height));
        case 6:
        case 7:
        case 8:
            return height / 2 - 1;
        default:
            return 0;
    }
}

int KC_FONT::drawGlyph(int code, float x, float y) {
    const Glyph* g = glyph(code);
    if (g == nullptr) g = glyph(u'?');
    if (g == nullptr) return 0;
    quad_.drawPart(x + static_cast<float>(g->xoffset), y + static_cast<float>(g->yoffset) * quad_.transform->scale.y,
                   g->u0, g->v0, g->u1, g->v1, static_cast<float>(g->width), static_cast<float>(g->height));
    return g->xadvance;
}

void KC_FONT::drawText(int x, int y, std::u16string_view text) {
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), u'\n'));
    const int vertical = verticalOffset(lines);
    float pen = 0.0f;
    int line = 0;
    int horizontal = horizontalOffset(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            ++line;
            pen = 0.0f;
            horizontal = horizontalOffset(text.substr(i + 1));
            continue;
        }
        const float gx = std::trunc(static_cast<float>(x) + pen + static_cast<float>(horizontal));
        const float gy = static_cast<float>(vertical + (lineHeight_ + lineSpacing) * line + y);
        const int advance = drawGlyph(text[i], gx, gy);
        if (advance != 0) pen += static_cast<float>(advance + letterSpacing) * quad_.transform->scale.x;
    }
}

void KC_FONT::drawFormat(int x, int y, std::u16string_view format, std::initializer_list<KFormatArg> args) {
    const int count = formatWide(buffer_, kFormatCapacity, format, args);
    if (count == 0 || count == kFormatMismatch) return;
    drawText(x, y, buffer_);
}

void KC_FONT::drawAt(const KS_TRANSFORM3_AUTO& transform, std::u16string_view text) {
    KS_TRANSFORM3_AUTO world = worldTransform(transform);
    world.parent = nullptr;
    KS_TRANSFORM3_AUTO* const parent = quad_.transform->parent;
    const int savedAlignment = alignment;
    quad_.transform->parent = &world;
    alignment = HS_MID;
    drawText(0, 0, text);
    alignment = savedAlignment;
    quad_.transform->parent = parent;
}

}  // namespace KAD
