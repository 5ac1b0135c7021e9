/*
 * Turns a text picture into a level document in three steps run in order. readPicture checks the
 * text and fills the grid. chooseLayout takes the largest cell size at which the field and its
 * clue strips fit, then places the field. writeLevel writes the grid and layout as the XML that
 * gcLevelFile reads. Each step returns an empty string on success or a readable reason, and
 * chooseLayout leaves `layout` untouched when it fails.
 */
#include "game/puzzle/gcLevelMaker.h"

#include "game/puzzle/gcLevelFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace nonograms {

namespace {

// Starting at 1 keeps room for one number in a line with no runs, so no strip is ever zero wide.
std::size_t longestLine(const std::vector<gcClueLine>& lines) {
    std::size_t longest = 1;  // an empty line still shows its 0
    for (const auto& line : lines) longest = std::max(longest, line.size());
    return longest;
}

gcFieldGeometry layoutFor(const gcPicture& picture, int cellSize) {
    gcFieldGeometry layout;
    layout.elSize = {cellSize, cellSize};
    // The column count comes from the first row; readPicture has already refused rows of differing
    // length.
    layout.grid = {static_cast<int>(picture[0].size()), static_cast<int>(picture.size())};
    layout.block = {gcLevelMaker::BLOCK, gcLevelMaker::BLOCK};
    layout.shiftBlock = {-gcLevelMaker::BLOCK_GAP, -gcLevelMaker::BLOCK_GAP};
    layout.computeGeometry();
    return layout;
}

// The centre of the field along one axis: the field and its strip centred
// in [from, to], held where the clue numbers stay on the screen and the field
// ends before `end`. A field too big to be centred keeps its clues visible.
float fieldCentre(int from, int to, int end, int clueRoom, int field) {
    const int drawn = std::max(gcLevelMaker::STRIP_LENGTH, clueRoom);
    // Example on x with a 66-pixel clue strip and a 480-pixel field: drawn = 300, centred = 40 +
    // (912 - 300 - 480) / 2 + 300 = 406, lowest = 106, upper bound max(106, 952 - 480) = 472, so
    // start is 406 and the centre returned is 646.
    const int centred = from + (to - from - drawn - field) / 2 + drawn;
    const int lowest = gcLevelMaker::MARGIN + clueRoom;
    // The upper bound is never below `lowest`, as std::clamp needs; a field wider than the room
    // starts at `lowest` so its clues stay on screen.
    const int start = std::clamp(centred, lowest, std::max(lowest, end - field));
    return std::floor(static_cast<float>(start) + static_cast<float>(field) / 2.0f);  // an odd field ends on `end`
}

std::string pair(int a, int b) { return std::to_string(a) + " " + std::to_string(b); }

void addSprite(pugi::xml_node settings, const char* name, const std::string& texture, glm::ivec2 size) {
    pugi::xml_node sprite = settings.append_child(name);
    sprite.append_attribute("TEXTURE") = texture.c_str();
    sprite.append_child("SIZE").text() = pair(size.x, size.y).c_str();
}

}  // namespace

// Blank lines before the first row and after the last are skipped, but a blank line between rows
// is refused. Line numbers in messages count from the first non-blank line.
std::string gcLevelMaker::readPicture(std::string_view text, gcPicture& picture) {
    picture.clear();
    std::istringstream lines{std::string(text)};
    std::string line;
    std::size_t blankRun = 0;
    while (std::getline(lines, line)) {
        // Dropping a trailing carriage return lets CRLF text pass the character check.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            ++blankRun;
            continue;
        }
        if (blankRun > 0 && !picture.empty()) return "line " + std::to_string(picture.size() + blankRun) + " is empty";
        blankRun = 0;
        std::size_t bad = line.find_first_not_of("#.");
        if (bad != std::string::npos)
            return "line " + std::to_string(picture.size() + 1) + ", column " + std::to_string(bad + 1) + ": '" +
                   line[bad] + "' is neither '#' nor '.'";
        if (!picture.empty() && line.size() != picture[0].size())
            return "line " + std::to_string(picture.size() + 1) + " has " + std::to_string(line.size()) +
                   " cells, the first has " + std::to_string(picture[0].size());
        picture.push_back(line);
    }
    // A picture needs at least one '#' cell.
    if (picture.empty()) return "the picture is empty";
    for (const std::string& row : picture) {
        if (row.find('#') != std::string::npos) return {};
    }
    return "the picture has no picture cell";
}

std::string gcLevelMaker::chooseLayout(const gcPicture& picture, const gcLevelMakerOptions& options,
                                       gcFieldGeometry& layout) {
    int pictureCells = 0;
    for (const std::string& row : picture) pictureCells += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    // A negative bonus count passes this check and is written as 0 further down.
    if (options.bonuses > pictureCells)
        return std::to_string(options.bonuses) + " bonuses but only " + std::to_string(pictureCells) + " picture cells";
    const gcNonogram clues = gcNonogram::fromPicture(picture);
    // A strip holds the longest clue line plus one more slot; for example, 3 numbers at 22 pixels
    // give 88 pixels.
    const int stripWidth = static_cast<int>(longestLine(clues.rows) + 1) * options.clueSpacing;
    const int stripHeight = static_cast<int>(longestLine(clues.columns) + 1) * options.clueSpacing;
    // With a fixed cellSize the loop tries only that size; otherwise it goes from 48 down to 8,
    // and the first size that fits wins.
    const int largest = options.cellSize > 0 ? options.cellSize : MAX_CELL_SIZE;
    const int smallest = options.cellSize > 0 ? options.cellSize : MIN_CELL_SIZE;
    for (int size = largest; size >= smallest; --size) {
        gcFieldGeometry candidate = layoutFor(picture, size);
        const int width = stripWidth + candidate.fieldSize.x;
        const int height = stripHeight + candidate.fieldSize.y;
        // The tool buttons stand right of PLAY_RIGHT, so no cell may lie
        // under them; below, the field may reach over the tray's room.
        if (width > PLAY_RIGHT - MARGIN || height > SCREEN_HEIGHT - 2 * MARGIN) continue;
        // Horizontally the field is centred left of the tool buttons and may end at PLAY_RIGHT.
        // Vertically it is centred between PLAY_TOP and PLAY_BOTTOM but may run down to
        // SCREEN_HEIGHT - MARGIN.
        candidate.position = {
            fieldCentre(MARGIN, PLAY_RIGHT, PLAY_RIGHT, stripWidth, candidate.fieldSize.x),
            fieldCentre(PLAY_TOP, PLAY_BOTTOM, SCREEN_HEIGHT - MARGIN, stripHeight, candidate.fieldSize.y)};
        candidate.bonuses = static_cast<std::uint32_t>(std::max(options.bonuses, 0));
        // computeGeometry runs again now that position and bonuses are set on the candidate.
        candidate.computeGeometry();
        layout = candidate;
        return {};
    }
    // The message names the smallest size tried, since every larger one failed as well.
    return "a " + std::to_string(picture[0].size()) + " x " + std::to_string(picture.size()) +
           " field with its clues does not fit the screen at a cell size of " + std::to_string(smallest) + " pixels";
}

// Vector fields become "x y" attribute strings, and the position is cut to whole pixels.
std::string gcLevelMaker::writeLevel(const gcPicture& picture, const gcFieldGeometry& layout,
                                     const gcLevelMakerOptions& options) {
    pugi::xml_document document;
    pugi::xml_node level = document.append_child("level");
    pugi::xml_node settings = level.append_child("settings");
    settings.append_attribute("elSize") = pair(layout.elSize.x, layout.elSize.y).c_str();
    settings.append_attribute("grid") = pair(layout.grid.x, layout.grid.y).c_str();
    settings.append_attribute("block") = pair(layout.block.x, layout.block.y).c_str();
    settings.append_attribute("shiftBlock") = pair(layout.shiftBlock.x, layout.shiftBlock.y).c_str();
    settings.append_attribute("position") =
        pair(static_cast<int>(layout.position.x), static_cast<int>(layout.position.y)).c_str();
    settings.append_attribute("bonuses") = layout.bonuses;
    // A block frame reaches over the gaps on both sides of its block, so
    // neighbouring frames share the line between them.
    addSprite(settings, gcLevelFile::BLOCK_SPRITE, options.blockSprite,
              layout.elSize * layout.block - 2 * layout.shiftBlock);
    // The selection sprites are one cell in size. By the formula above, the block sprite for
    // 20-pixel cells in 5-cell blocks with a 2-pixel gap is 20 * 5 + 2 * 2 = 104 pixels square.
    addSprite(settings, gcLevelFile::SELECTION_YES_SPRITE, options.selectionYesSprite, layout.elSize);
    addSprite(settings, gcLevelFile::SELECTION_NO_SPRITE, options.selectionNoSprite, layout.elSize);
    // Cells go out row by row, one "e" per cell, in the order gcLevelFile reads into cellTypes.
    pugi::xml_node elements = level.append_child("gElements");
    for (const std::string& row : picture) {
        for (char cell : row)
            elements.append_child("e").append_attribute("type") = cell == '#' ? GEElement::FILL : GEElement::CROSS;
    }
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

}  // namespace nonograms
