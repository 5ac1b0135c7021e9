#pragma once
// Reads one level document: the "settings" element (field geometry, bonus
// count and three sprite children) and the "gElements" element (one child per
// cell, row by row, its "type" 100 for a picture cell and 101 for an empty
// one). Everything starts from defaults, so nothing of a previous level
// survives, and a level the field cannot hold is refused with a reason. The
// sprites are only required here; the play scene reads them (gcFieldLayout),
// so checking a level needs no graphics.

#include "game/puzzle/gcFieldGeometry.h"
#include "game/puzzle/gcNonogram.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace nonograms {

namespace GEElement {
enum Type : int { FILL = 100, CROSS = 101 };
}

struct gcLevelFile {
    // The sprite children of "settings".
    static constexpr const char* BLOCK_SPRITE = "block";
    static constexpr const char* SELECTION_YES_SPRITE = "selection_yes";
    static constexpr const char* SELECTION_NO_SPRITE = "selection_no";

    gcFieldGeometry layout;
    pugi::xml_node settings;     // the "settings" element of the document read
    std::vector<int> cellTypes;  // row-major, grid.x * grid.y of them
    pugi::xml_node elements;     // the cells, a node of the document read

    // Empty on success, otherwise why the level cannot be played.
    static std::string read(const pugi::xml_node& documentElement, gcLevelFile& level);
    // The same from XML text; `document` keeps the nodes alive.
    static std::string parse(std::string_view xml, pugi::xml_document& document, gcLevelFile& level);

    int pictureCellCount() const;
    gcPicture picture() const;
};

}  // namespace nonograms
