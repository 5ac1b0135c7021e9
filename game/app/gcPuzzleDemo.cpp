/*
 * Runs the demo levels with no menus around them. The constructor mounts the font, gameplay and
 * level repositories, reads the fonts and effects, collects the level references, and opens one
 * level. openLevel rebuilds the gcProcess field from a level file and the clue-number file and
 * then places the paper and block sprites. Any failure leaves its message in problem_, which stops
 * update, draw and most input and is shown as the status line in place of the level info. Left and
 * right buttons, undo and level keys become gcProcess selection and undo calls.
 */
#include "game/app/gcPuzzleDemo.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/platform/KKeyStates.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KUtf.h"
#include "game/puzzle/gcToolMapping.h"

#include <algorithm>
#include <cstdio>

namespace nonograms {

namespace {

using namespace KAD;

constexpr const char* FONTS = "data/share/font fonts.xml";
constexpr const char* EFFECTS = "data/share/gameplay effects.xml";
constexpr const char* NUMBERS = "data/share/gameplay numbers.xml";
constexpr const char* LEVELS = "data/share/levels/demo";
constexpr std::uint32_t PAPER = 0xFFEEF1F5;
constexpr std::uint32_t STATUS = 0xFFD8DEE9;
constexpr int PAPER_MARGIN = 12;

// Reads false when the engine has no input state yet.
bool held(int code) {
    const KS_INPUT* input = inputState();
    return input != nullptr && keyDown(input->keys[code]);
}

// "data/share/levels/demo 2-house.xml" is "house": the number only orders the files.
std::string levelName(const std::string& reference) {
    // rfind or find returning npos plus one is zero, so a reference with no space, no '.' or no
    // '-' keeps that part whole instead of being cut.
    std::string name = reference.substr(reference.rfind(' ') + 1);
    name = name.substr(0, name.rfind('.'));
    return name.substr(name.find('-') + 1);
}

}  // namespace

gcPuzzleDemo::gcPuzzleDemo(const std::string& level) {
    // On failure levels_ is empty and no level is opened; problem_ then holds the message.
    if (!loadData()) return;
    // A level outside the demo goes first; the index is taken before that
    // insertion, which would leave an iterator into the list dangling.
    const auto chosen = std::find(levels_.begin(), levels_.end(), level);
    // Example: the requested level found at position 3 gives index 3. A level that is not found
    // gives 0, and after the insertion below, index 0 is that level. An empty level also gives 0,
    // the first demo level.
    const std::size_t index = chosen == levels_.end() ? 0 : static_cast<std::size_t>(chosen - levels_.begin());
    if (!level.empty() && chosen == levels_.end()) levels_.insert(levels_.begin(), level);
    openLevel(index);
}

gcPuzzleDemo::~gcPuzzleDemo() {
    process_.releaseVisuals();
    process_.resetField();
}

bool gcPuzzleDemo::loadData() {
    KCResourceCache* cache = resourceCache();
    if (cache == nullptr) return false;
    // All three are mounted before any read, because the fonts, effects and level references below
    // are looked up through the cache.
    for (const char* repository : {"data/share/font", "data/share/gameplay", LEVELS}) cache->mount(repository);
    std::string failed;
    if (!fonts_.load(FONTS, &failed)) {
        problem_ = "The fonts could not be read: " + failed;
        failed_ = failed;
    } else if (pugi::xml_document* effects = cache->acquireXml(EFFECTS)) {
        // effects_.load returns an error message, empty on success, which becomes problem_ as is.
        problem_ = effects_.load(effects->first_child(), fonts_);
        cache->release(effects);
    } else {
        problem_ = std::string("Missing game data: ") + EFFECTS;
    }
    // Only the effects failures reach here with failed_ still empty; a font failure has already
    // named its own resource.
    if (!problem_.empty() && failed_.empty()) failed_ = EFFECTS;
    const std::string prefix = std::string(LEVELS) + " ";
    // Takes every cache reference of the form "data/share/levels/demo NAME.xml", in the order the
    // cache lists them.
    for (const std::string& reference : cache->references()) {
        if (reference.starts_with(prefix) && reference.ends_with(".xml")) levels_.push_back(reference);
    }
    if (problem_.empty() && levels_.empty()) {
        problem_ = std::string("No levels in ") + LEVELS;
        failed_ = LEVELS;
    }
    if (problem_.empty()) return true;
    std::fprintf(stderr, "%s\n", problem_.c_str());
    // An empty list also makes keyDown ignore the level keys, so nothing indexes a list that was
    // never filled.
    levels_.clear();
    return false;
}

void gcPuzzleDemo::openLevel(std::size_t index) {
    KCResourceCache* cache = resourceCache();
    // The previous level's visuals and field are dropped before anything new is read, so a failed
    // load shows no leftover field.
    process_.releaseVisuals();
    process_.resetField();
    current_ = index;
    // Reset so the newly opened level can sparkle again once solved.
    solved_ = false;
    pugi::xml_document* document = cache->acquireXml(levels_[index]);
    pugi::xml_document* numbers = cache->acquireXml(NUMBERS);
    gcLevelFile level;
    problem_ =
        document == nullptr ? "Missing level: " + levels_[index] : gcLevelFile::read(document->first_child(), level);
    // A good level clears failed_; a clue-strip failure below replaces it with NUMBERS.
    failed_ = problem_.empty() ? "" : levels_[index];
    if (problem_.empty()) {
        process_.loadCells(level);
        process_.chooseBonuses();
        if (numbers == nullptr || !process_.loadClueViews(numbers->first_child())) {
            problem_ = std::string("The clue strips could not be read from ") + NUMBERS;
            failed_ = NUMBERS;
        }
    }
    // Both documents are released whatever happened, including when only one of them was acquired.
    for (pugi::xml_document* loaded : {document, numbers}) {
        if (loaded != nullptr) cache->release(loaded);
    }
    if (!problem_.empty()) {
        std::fprintf(stderr, "%s\n", problem_.c_str());
        // Clears the cells loaded from the level when only the clue strips failed.
        process_.resetField();
        return;
    }
    process_.setOpenDelay(effects_.settings.value("open_delay").asFloat);
    process_.prepareVisuals(effects_, fonts_);
    placeBackdrop();
}

// The paper reaches from the farthest clue number to the field's far edges.
void gcPuzzleDemo::placeBackdrop() {
    const gcFieldLayout& layout = process_.layout();
    glm::vec2 low = layout.fieldOrigin;
    for (const gcClueView* view : {&process_.rowView(), &process_.columnView()}) {
        for (const auto& line : view->positions()) {
            // Each clue number's position, less 12 on both axes, can pull the paper's corner up or
            // left. Example: origin (300,200) and a row clue at (150,220) give low (138,200);
            // 220-12=208 does not lower y.
            for (glm::ivec2 at : line) low = glm::min(low, glm::vec2(at) - 12.0f);
        }
    }
    const glm::vec2 high = layout.fieldOrigin + glm::vec2(layout.fieldSize);
    backdrop_ = G_SPRITE();
    // Continuing the example with a 400 by 400 field: high is (700,600), so the size is 586 by 424
    // and the position below is (126,188).
    backdrop_.setSize(high.x - low.x + 2 * PAPER_MARGIN, high.y - low.y + 2 * PAPER_MARGIN);
    backdrop_.setHotSpot(HS_UL);
    backdrop_.transform->position = glm::vec3(low - static_cast<float>(PAPER_MARGIN), 0.0f);
    backdrop_.setColor(PAPER);
    blockTile_ = layout.blockSprite;
    blockTile_.setHotSpot(HS_UL);
    blockTile_.acquireTexture();
}

// Solving the picture makes its cells sparkle once.
void gcPuzzleDemo::update() {
    if (!problem_.empty()) return;
    process_.update(gFrameDelta);
    // Solved means every picture cell is open, with progress reaching 1.
    const bool solved = process_.progress() >= 1.0f;
    const KAD::G_ANIMATION* sparkle = effects_.animation("end_level");
    // Fires only on the frame the puzzle turns solved; a missing "end_level" animation means no
    // sparkle, but solved_ is still updated.
    if (solved && !solved_ && sparkle != nullptr) {
        for (gcElement* cell : process_.cells(CELLS_FILLED)) cell->playEffect(*sparkle);
    }
    solved_ = solved;
}

void gcPuzzleDemo::draw() {
    if (problem_.empty()) {
        backdrop_.draw();
        const gcFieldLayout& layout = process_.layout();
        // Tiles are spaced by their own size plus the layout's shiftBlock, starting at the field
        // origin, blockCount.x by blockCount.y of them.
        const glm::vec2 step(blockTile_.width() + static_cast<float>(layout.shiftBlock.x),
                             blockTile_.height() + static_cast<float>(layout.shiftBlock.y));
        for (int i = 0; i < layout.blockCount.x; ++i) {
            for (int j = 0; j < layout.blockCount.y; ++j) {
                blockTile_.transform->position = glm::vec3(layout.fieldOrigin + step * glm::vec2(i, j), 0.0f);
                blockTile_.draw();
            }
        }
        process_.draw();
    }
    // The status line is drawn even when nothing can be played, because it carries the problem
    // message.
    drawStatus();
    graphicsDevice()->flush();
}

void gcPuzzleDemo::drawStatus() const {
    KC_FONT* font = fonts_.find("body");
    if (font == nullptr) return;
    font->quad().setColor(STATUS);
    font->alignment = HS_MID;
    std::string text = problem_;
    if (text.empty()) {
        text = "Level " + std::to_string(current_ + 1) + " of " + std::to_string(levels_.size()) + ": " +
               levelName(levels_[current_]) + "    errors: " + std::to_string(errors());
        // Uses current_ + 1 so levels count from 1, e.g. "Level 1 of 5: house    errors: 0".
        if (process_.progress() >= 1.0f) text += "    solved!";
    }
    font->drawText(512, 752, utf8ToUtf16(text));
}

// A wrong opening stays an error until it is undone.
int gcPuzzleDemo::errors() const {
    const gcCellList& all = process_.cells(CELLS_ALL);
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [](const gcElement* c) { return c->opened && !c->correct; }));
}

void gcPuzzleDemo::keyDown(int code) {
    // While there is a problem, only Page Up and Page Down pass, so a broken level can be skipped
    // but not restarted with R.
    if (!problem_.empty() && code != VK_PRIOR && code != VK_NEXT) return;
    if (code == VK_LBUTTON || code == VK_RBUTTON) {
        // Pressing the second button while the first is held tries to drop the selection; if there
        // is nothing to drop, a selection starts with the tool of the button just pressed.
        const bool both = held(VK_LBUTTON) && held(VK_RBUTTON);
        if (!(both && process_.resetSelection(true))) process_.beginSelection(gcToolMapping::forButton(code, true));
    } else if (code == VK_BACK || (code == 'Z' && held(VK_CONTROL))) {
        process_.undoCommand();
    } else if ((code == VK_PRIOR || code == VK_NEXT || code == 'R') && !levels_.empty()) {
        const std::size_t count = levels_.size();
        // Adding count - 1 modulo count steps back one with wrap-around: level index 0 of 5 gives
        // (0+4)%5 = 4, and Page Down from 4 gives 5%5 = 0.
        openLevel(code == 'R' ? current_ : (current_ + (code == VK_NEXT ? 1 : count - 1)) % count);
    }
}

void gcPuzzleDemo::keyUp(int code) {
    if (problem_.empty() && (code == VK_LBUTTON || code == VK_RBUTTON))
        process_.applySelection(gcToolMapping::forButton(code, true), false);
}

void gcPuzzleDemo::mouseMove() {
    const KS_INPUT* input = inputState();
    if (!problem_.empty() || input == nullptr) return;
    process_.trackPointer(input->mouseX, input->mouseY);
    // The drag tool is chosen from both buttons' current states on every move, so the pointer
    // position is tracked first.
    process_.extendSelection(gcToolMapping::forDrag(input->keys[VK_LBUTTON], input->keys[VK_RBUTTON], true));
}

}  // namespace nonograms
