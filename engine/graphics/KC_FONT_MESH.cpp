/*
 * Turns a glyph table into a kerned glyph map and draws each text as one indexed vertex batch.
 * load reads the metrics and kerning, then setCapacity sizes the vertex, index and format buffers
 * for a fixed number of characters. buildQuads writes one quad per drawable character, placed by
 * textWidth and lineOffset, and drawText sends them in a single device call. Every drawing path
 * returns early until load has succeeded.
 */
#include "engine/graphics/KC_FONT_MESH.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KGlyphTable.h"

#include <algorithm>

namespace KAD {

bool KC_FONT_MESH::load(const pugi::xml_node& font, KS_TEXTURE* page, int capacity) {
    if (!font || page == nullptr) return false;
    const KS_GLYPH_TABLE table = readGlyphTable(font);
    glyphs_.clear();
    texture_ = page;
    face_ = table.face;
    lineHeight_ = table.lineHeight;
    base_ = table.base;
    pageWidth_ = table.pageWidth;
    pageHeight_ = table.pageHeight;
    for (const auto& [id, m] : table.glyphs) {
        Glyph g;
        g.width = m.width;
        g.height = m.height;
        g.xoffset = m.xoffset;
        g.yoffset = m.yoffset;
        g.xadvance = m.xadvance;
        const KS_GLYPH_TEXELS t = glyphTexels(m, table.pageWidth, table.pageHeight);
        g.u0 = t.u0;
        g.v0 = t.v0;
        g.u1 = t.u1;
        g.v1 = t.v1;
        glyphs_.emplace(id, g);
    }
    for (const KS_KERNING_PAIR& k : table.kernings) {
        // A pair whose second character has no glyph has nothing to move.
        const auto it = glyphs_.find(k.second);
        // Kerning is stored on the second glyph under the code of the first, which is how
        // buildQuads looks it up.
        if (it != glyphs_.end()) it->second.kerning[k.first] = k.amount;
    }
    setCapacity(capacity);
    loaded_ = true;
    return true;
}

void KC_FONT_MESH::setCapacity(int characters) {
    // 16-bit indices reach 65536 vertices: four per character plus a spare quad.
    capacity_ = std::clamp(characters, 0, 65536 / 4 - 1);
    // There is one spare slot beyond the capacity. The clamp to 16383 gives 16384 slots and 65536
    // vertices, and the last quad's highest index, 65535, still fits in 16 bits.
    const auto slots = static_cast<std::size_t>(capacity_) + 1;
    vertices_.assign(slots * 4, KS_VERTEX{});
    indices_.resize(slots * 6);
    for (std::size_t q = 0; q < slots; ++q) {
        const auto base = static_cast<std::uint16_t>(q * 4);
        // Each quad is two triangles, TL-TR-BR and TL-BR-BL. For q = 2 the indices are 8, 9, 10,
        // 8, 10, 11.
        const std::uint16_t pattern[6] = {0, 1, 2, 0, 2, 3};
        for (int k = 0; k < 6; ++k)
            indices_[q * 6 + static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(base + pattern[k]);
    }
    text_.assign(slots, 0);
}

const KC_FONT_MESH::Glyph* KC_FONT_MESH::glyph(int code) const {
    const auto it = glyphs_.find(code);
    return it != glyphs_.end() ? &it->second : nullptr;
}

float KC_FONT_MESH::textWidth(std::u16string_view text) const {
    if (!loaded_) return 0.0f;
    float width = 0.0f;
    for (char16_t c : text) {
        if (c == u'\n') break;
        // The width is the sum of the raw advances, without kerning.
        if (const Glyph* g = glyph(c)) width += static_cast<float>(g->xadvance);
    }
    return width;
}

float KC_FONT_MESH::lineOffset(std::u16string_view line) const {
    const int column = alignment % 3;
    // Alignments outside 0..8 and the left column start at 0. A centre column starts at minus half
    // the line's width and a right column at minus all of it.
    if (alignment < 0 || alignment > 8 || column == 0) return 0.0f;
    const float w = textWidth(line);
    return column == 1 ? -w / 2.0f : -w;
}

int KC_FONT_MESH::buildQuads(std::u16string_view text) {
    const float lines = 1.0f + static_cast<float>(std::count(text.begin(), text.end(), u'\n'));
    const float h = static_cast<float>(lineHeight_) * lines;
    const int row = alignment / 3;
    float px = lineOffset(text);
    // Row 0 starts at the origin, row 1 raises the block by half its height and row 2 by all of
    // it. Two lines of height 16 under alignment 4 start at -16.
    float py = (alignment < 3 || alignment > 8) ? 0.0f : row == 1 ? -h / 2.0f : -h;
    int previous = 0, quads = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            py += static_cast<float>(lineHeight_);
            px = lineOffset(text.substr(i + 1));
            continue;
        }
        const Glyph* g = glyph(text[i]);
        // A character without a glyph draws nothing, moves no pen and leaves the kerning
        // predecessor unchanged.
        if (g == nullptr) continue;
        const auto kern = g->kerning.find(previous);
        // previous starts at 0, so the first glyph takes any kerning stored under code 0.
        const float kx = px + (kern != g->kerning.end() ? static_cast<float>(kern->second) : 0.0f);
        const float left = kx + static_cast<float>(g->xoffset), top = py + static_cast<float>(g->yoffset);
        const float right = left + static_cast<float>(g->width), bottom = top + static_cast<float>(g->height);
        KS_VERTEX* v = &vertices_[static_cast<std::size_t>(quads) * 4];
        v[0] = {left, top, 0, 0, 0, 0, color, g->u0, g->v0};
        v[1] = {right, top, 0, 0, 0, 0, color, g->u1, g->v0};
        v[2] = {right, bottom, 0, 0, 0, 0, color, g->u1, g->v1};
        v[3] = {left, bottom, 0, 0, 0, 0, color, g->u0, g->v1};
        ++quads;
        px += static_cast<float>(g->xadvance);
        previous = text[i];
    }
    return quads;
}

void KC_FONT_MESH::drawText(float x, float y, std::u16string_view text) {
    // Texts longer than the capacity are rejected before building, which keeps buildQuads inside
    // the vertex array, since it writes at most one quad per character.
    if (!loaded_ || text.empty() || static_cast<int>(text.size()) > capacity_) return;
    const int quads = buildQuads(text);
    transform.position = {x, y, 0.0f};
    KIGraphicsDevice* device = graphicsDevice();
    // The position was stored before this check, so it stays on the transform even when there is
    // no device or no quad.
    if (device == nullptr || quads == 0) return;
    device->setWorld(worldMatrix(worldTransform(transform)));
    device->draw(state, texture_, vertices_.data(), quads * 4, indices_.data(), quads * 6);
}

void KC_FONT_MESH::drawFormat(float x, float y, std::u16string_view format, std::initializer_list<KFormatArg> args) {
    if (!loaded_) return;
    const int count = formatWide(text_.data(), static_cast<int>(text_.size()), format, args);
    if (count <= 0) return;
    // The view covers exactly the formatted characters.
    drawText(x, y, std::u16string_view(text_.data(), static_cast<std::size_t>(count)));
}

}  // namespace KAD
