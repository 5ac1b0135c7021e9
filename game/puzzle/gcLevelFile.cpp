/*
 * Reads one level from XML. parse loads the text into the caller's document. read then takes the
 * settings and cell elements, fills the geometry from attributes and bounds it. It checks the cell
 * count against the grid and the bonuses against the picture cells, and only then completes the
 * geometry. Each step returns an empty string on success and otherwise the first problem found,
 * which leaves the level partly filled. The level keeps node handles into the document, so the
 * document must outlive it.
 */
#include "game/puzzle/gcLevelFile.h"

#include "engine/resources/KXmlValue.h"

#include <algorithm>

namespace nonograms {

namespace {

// For example, missing("attribute", "grid") gives the text: "settings" has no attribute "grid".
std::string missing(const char* what, const char* name) {
    return std::string("\"settings\" has no ") + what + " \"" + name + "\"";
}

std::string readSettings(const pugi::xml_node& settings, gcLevelFile& level) {
    gcFieldGeometry& layout = level.layout;
    struct IntPair {
        const char* name;
        glm::ivec2* target;
    };
    for (IntPair pair : {IntPair{"elSize", &layout.elSize}, IntPair{"grid", &layout.grid},
                         IntPair{"block", &layout.block}, IntPair{"shiftBlock", &layout.shiftBlock}}) {
        pugi::xml_attribute attribute = settings.attribute(pair.name);
        if (!attribute) return missing("attribute", pair.name);
        KAD::textToIntPair(attribute.value(), pair.target->x, pair.target->y);
    }
    if (!settings.attribute("position")) return missing("attribute", "position");
    // Checked: the clue strips and the field turn it into integer pixels.
    KAD::textToVector2In(settings.attribute("position").value(), layout.position.x, layout.position.y,
                         KAD::kPixelReals);
    if (!settings.attribute("bonuses")) return missing("attribute", "bonuses");
    const std::int32_t bonuses = KAD::attrInt(settings, "bonuses");
    // A negative count is rejected before the cast, which would otherwise turn it into a huge
    // unsigned count.
    if (bonuses < 0) return "\"bonuses\" must be a count of cells";
    layout.bonuses = static_cast<std::uint32_t>(bonuses);
    for (const char* sprite :
         {gcLevelFile::BLOCK_SPRITE, gcLevelFile::SELECTION_YES_SPRITE, gcLevelFile::SELECTION_NO_SPRITE}) {
        // Only presence is checked here; the sprites are loaded when gcFieldLayout::assign runs.
        if (!settings.child(sprite)) return missing("child", sprite);
    }
    return {};
}

std::string checkGeometry(const gcFieldGeometry& layout) {
    // shiftBlock may be zero or negative. A positive block also keeps computeGeometry from
    // dividing by zero.
    auto positive = [](glm::ivec2 v) { return v.x > 0 && v.y > 0; };
    if (!positive(layout.elSize)) return "\"elSize\" must be two positive numbers";
    if (!positive(layout.grid)) return "\"grid\" must be two positive numbers";
    if (!positive(layout.block)) return "\"block\" must be two positive numbers";
    // Far beyond any screen; keeps the geometry's integer arithmetic in range.
    constexpr int limit = 1000;
    // Worst case: blockCount*block stays below 2000 and elSize is at most 1000, so the field size
    // stays under 2,000,000.
    auto within = [](glm::ivec2 v) { return v.x >= -limit && v.x <= limit && v.y >= -limit && v.y <= limit; };
    if (!within(layout.elSize) || !within(layout.grid) || !within(layout.block) || !within(layout.shiftBlock))
        return "\"elSize\", \"grid\", \"block\" and \"shiftBlock\" must lie within 1000";
    return {};
}

}  // namespace

std::string gcLevelFile::read(const pugi::xml_node& documentElement, gcLevelFile& level) {
    level = gcLevelFile{};
    const pugi::xml_node settings = documentElement.child("settings");
    if (!settings) return "no \"settings\" element";
    level.settings = settings;
    level.elements = documentElement.child("gElements");
    if (!level.elements) return "no \"gElements\" element";
    std::string why = readSettings(settings, level);
    if (why.empty()) why = checkGeometry(level.layout);
    if (!why.empty()) return why;
    for (pugi::xml_node cell = level.elements.first_child(); cell; cell = cell.next_sibling()) {
        // Every element child counts as one cell whatever its name, and one without a type
        // attribute reads as 0.
        if (cell.type() == pugi::node_element) level.cellTypes.push_back(cell.attribute("type").as_int(0));
    }
    // The product is taken as size_t; within the bounds above, the grid has at most 1,000,000
    // cells.
    const std::size_t expected = static_cast<std::size_t>(level.layout.grid.x) * level.layout.grid.y;
    if (level.cellTypes.size() != expected)
        return "\"gElements\" holds " + std::to_string(level.cellTypes.size()) + " cells, the grid needs " +
               std::to_string(expected);
    const int pictures = level.pictureCellCount();
    if (pictures == 0) return "the level has no picture cell";
    // For example, 4 picture cells allow at most 4 bonuses.
    if (level.layout.bonuses > static_cast<std::uint32_t>(pictures))
        return std::to_string(level.layout.bonuses) + " bonuses but only " + std::to_string(pictures) +
               " picture cells";
    // This runs only after the checks, so block is positive and the sums stay in range.
    level.layout.computeGeometry();
    return {};
}

std::string gcLevelFile::parse(std::string_view xml, pugi::xml_document& document, gcLevelFile& level) {
    level = gcLevelFile{};
    // load_buffer copies the text, so xml need not outlive the call.
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed)
        return std::string("not an XML document: ") + parsed.description() + " at byte " +
               std::to_string(parsed.offset);
    if (!document.document_element()) return "the document has no element";
    return read(document.document_element(), level);
}

int gcLevelFile::pictureCellCount() const {
    return static_cast<int>(std::count(cellTypes.begin(), cellTypes.end(), GEElement::FILL));
}

gcPicture gcLevelFile::picture() const {
    gcPicture rows;
    for (int r = 0; r < layout.grid.y; ++r) {
        std::string line;
        for (int c = 0; c < layout.grid.x; ++c)
            line += cellTypes[static_cast<std::size_t>(r) * layout.grid.x + c] == GEElement::FILL ? '#' : '.';
        rows.push_back(std::move(line));
    }
    return rows;
}

}  // namespace nonograms
