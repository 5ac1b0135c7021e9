/*
 * Builds a level in a process from a text picture, installs the input state, and routes mouse and
 * key events between the keyboard play and the process's selection as the play scene does. Each
 * step ages the key states, applies that step's events, then advances the process by one sixtieth
 * of a second. As a result, a press and a release in separate steps behave as they would in the
 * game. A listener counts wrong openings for the fixture's whole life, across reloads.
 */
#include "PlayInputFixture.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KKeyStates.h"
#include "game/app/gcGameEvents.h"
#include "game/puzzle/gcToolMapping.h"

#include <fstream>
#include <string>

using namespace nonograms;
using Kind = KAD::KS_INPUT_EVENT::Kind;

namespace {
// At 1/60 second a step and OPEN_DELAY of 0.04, a move opens one cell about every 2.4 steps.
constexpr float STEP_SECONDS = 1.0f / 60.0f;
constexpr float OPEN_DELAY = 0.04f;  // the shipped effects' delay between openings
}  // namespace

// Listens for CELL_OPENED_WRONG and increments the fixture's counter, which it holds by reference.
class PlayInputTest::Counter : public KAD::gListener {
public:
    explicit Counter(int& wrong) : wrong_(wrong) {
        registerHandler(gcGameEvent::CELL_OPENED_WRONG, KAD::Closure<void(gcElement*)>(this, &Counter::onWrong));
    }

private:
    void onWrong(gcElement*) { ++wrong_; }
    int& wrong_;
};

// The counter is registered before any level loads so that no wrong opening is missed, and `input`
// becomes the engine's input state.
PlayInputTest::PlayInputTest() : counter_(std::make_unique<Counter>(wrong_)) {
    KAD::setInputState(&input);
    process.events().add(counter_.get());
    process.setOpenDelay(OPEN_DELAY);
}

// Undoes the constructor in reverse order, removing the listener while it still exists.
PlayInputTest::~PlayInputTest() {
    process.events().remove(counter_.get());
    KAD::setInputState(nullptr);
}

void PlayInputTest::load(const gcPicture& picture) {
    gcLevelFile level;
    level.layout.elSize = {20, 20};
    // The grid is as wide as the first row and as tall as the row count, so every row must be as
    // long as the first.
    level.layout.grid = {static_cast<int>(picture[0].size()), static_cast<int>(picture.size())};
    level.layout.block = {5, 5};
    level.layout.shiftBlock = {-2, -2};
    level.layout.position = {512, 384};
    level.layout.computeGeometry();
    // Any character other than '#' becomes an empty cell, one that is meant to be crossed.
    for (const std::string& row : picture)
        for (char c : row) level.cellTypes.push_back(c == '#' ? GEElement::FILL : GEElement::CROSS);
    process.loadCells(level);
    // Keyboard state left over from the previous level is reset along with the cells.
    keyboard.reset();
}

void PlayInputTest::step(const std::vector<KAD::KS_INPUT_EVENT>& events) {
    // Ageing comes before the new events, so this step's presses are the newest key states.
    KAD::ageKeyStates(input);
    for (const KAD::KS_INPUT_EVENT& event : events) apply(event);
    process.update(STEP_SECONDS);
}

void PlayInputTest::key(int code, bool down) { step({{down ? Kind::KeyDown : Kind::KeyUp, code, 0, 0, {}}}); }

void PlayInputTest::pointAt(gcCell cell) {
    const glm::vec3 c = process.cellAt(cell.first, cell.second)->center();
    // The centre is truncated to whole pixels because move events carry integers.
    step({{Kind::Move, 0, static_cast<int>(c.x), static_cast<int>(c.y), {}}});
}

void PlayInputTest::settle() {
    // 600 steps make ten seconds of updates, which is room for 250 openings at the 0.04-second
    // delay.
    for (int i = 0; i < 600; ++i) step();
}

// The play scene's routing of one event.
void PlayInputTest::apply(const KAD::KS_INPUT_EVENT& event) {
    switch (event.kind) {
        case Kind::Move:
            KAD::moveMouse(input, event.x, event.y);
            // Every pointer move is reported to the keyboard play, which hides its highlight.
            keyboard.pointerMoved();
            process.trackPointer(event.x, event.y);
            process.extendSelection(
                gcToolMapping::forDrag(input.keys[KAD::VK_LBUTTON], input.keys[KAD::VK_RBUTTON], true));
            break;
        case Kind::ButtonDown:
            KAD::pressKey(input, event.code);
            // With input refused the button is still recorded as down, so its later release
            // matches a press.
            if (!inputAllowed) break;
            // A second button pressed while the first is held cancels a selection in progress
            // instead of starting one; a new selection begins only when there was nothing to
            // reset.
            if (KAD::keyDown(input.keys[KAD::VK_LBUTTON]) && KAD::keyDown(input.keys[KAD::VK_RBUTTON]) &&
                process.resetSelection(true))
                break;
            process.beginSelection(gcToolMapping::forButton(event.code, true));
            break;
        case Kind::KeyDown:
            KAD::pressKey(input, event.code);
            keyboard.keyDown(event.code, inputAllowed);
            break;
        case Kind::ButtonUp:
        case Kind::KeyUp:
            KAD::releaseKey(input, event.code);
            // The keyboard play sees each release first. Only a release it did not use applies the
            // selection, with the tool mapped from that code, and never while input is refused.
            if (!keyboard.keyUp(event.code, inputAllowed) && inputAllowed)
                process.applySelection(gcToolMapping::forButton(event.code, true), false);
            break;
        default:
            break;
    }
}

std::vector<gcCell> PlayInputTest::selected() const {
    std::vector<gcCell> cells;
    for (const gcElement* c : process.cells(CELLS_SELECTED)) cells.emplace_back(c->col, c->row);
    return cells;
}

std::vector<gcCell> PlayInputTest::opened() const {
    std::vector<gcCell> cells;
    for (const gcElement* c : process.cells(CELLS_ALL))
        if (c->opened) cells.emplace_back(c->col, c->row);
    return cells;
}

bool PlayInputTest::solved() const { return process.progress() >= 1.0f; }

gcPicture readPicture(const std::filesystem::path& path) {
    std::ifstream file(path);
    gcPicture picture;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A trailing '\r' from CRLF files is stripped first. Only non-empty lines made purely of
        // '#' and '.' are kept, so headers and blank lines drop out, and a missing file gives an
        // empty picture.
        if (!line.empty() && line.find_first_not_of("#.") == std::string::npos) picture.push_back(line);
    }
    return picture;
}
