#pragma once
// A level in a process, the input state, and the pointer and key routing of
// the play scene: a press begins a selection with its button's tool, a move
// extends it, a release applies it, and keys go to the keyboard play first.
// Events are applied one update step at a time, the way the engine does.

#include "engine/platform/KS_INPUT.h"
#include "engine/platform/KS_INPUT_EVENT.h"
#include "game/gameplay/gcKeyboardPlay.h"
#include "game/puzzle/gcNonogram.h"
#include "game/puzzle/gcProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

using gcCell = std::pair<int, int>;  // (col, row)

class PlayInputTest : public ::testing::Test {
protected:
    PlayInputTest();
    ~PlayInputTest() override;

    // 20-pixel cells in blocks of 5 with a 2-pixel gap, centred at (512, 384).
    void load(const nonograms::gcPicture& picture);
    // One update step: the key states age, the events apply, the process advances.
    void step(const std::vector<KAD::KS_INPUT_EVENT>& events = {});
    void key(int code, bool down);
    void tap(int code) {
        key(code, true);
        key(code, false);
    }
    void pointAt(gcCell cell);
    // Lets the openings of every move finish.
    void settle();

    std::vector<gcCell> selected() const;
    std::vector<gcCell> opened() const;
    int wrongOpenings() const { return wrong_; }
    bool solved() const;
    bool inputAllowed = true;

    nonograms::gcProcess process;
    nonograms::gcKeyboardPlay keyboard{process};
    KAD::KS_INPUT input;

private:
    class Counter;
    void apply(const KAD::KS_INPUT_EVENT& event);

    std::unique_ptr<Counter> counter_;
    int wrong_ = 0;
};

// The picture of a shipped level's text source ('#' rows, other lines left out).
nonograms::gcPicture readPicture(const std::filesystem::path& path);
