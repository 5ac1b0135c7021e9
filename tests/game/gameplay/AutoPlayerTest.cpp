#include "PlayInputFixture.h"

#include "engine/platform/KVirtualKeyCodes.h"
#include "game/gameplay/gcAutoPlayer.h"

#include <algorithm>
#include <cstdlib>

using namespace nonograms;
using namespace KAD;
using Kind = KS_INPUT_EVENT::Kind;

namespace {

const std::filesystem::path PACKS = std::filesystem::path(KAD_SOURCE_DIR) / "content/progression/packs";

bool pending(const gcProcess& process) {
    const gcCellList& cells = process.cells(CELLS_ALL);
    return std::any_of(cells.begin(), cells.end(), [](const gcElement* c) { return c->isPending(); });
}

class AutoPlayerTest : public PlayInputTest {
protected:
    // Steps until the picture is solved or `limit` steps have passed; the
    // number of steps taken. Every press must find the last move finished.
    int play(gcAutoPlayer& player, int limit) {
        for (int n = 1; n <= limit; ++n) {
            const std::vector<KS_INPUT_EVENT> events = player.step(&process, inputAllowed);
            for (const KS_INPUT_EVENT& e : events) {
                if (e.kind == Kind::ButtonDown) {
                    EXPECT_FALSE(pending(process)) << "a press while cells still open";
                }
                if (e.kind == Kind::ButtonDown || e.kind == Kind::ButtonUp) {
                    EXPECT_EQ(e.code, VK_LBUTTON);
                }
            }
            log.insert(log.end(), events.begin(), events.end());
            step(events);
            if (solved() && !pending(process)) return n;
        }
        return limit + 1;
    }
    std::vector<KS_INPUT_EVENT> log;
};

}  // namespace

// Fast play is bounded by the openings themselves: four steps a run and the
// open delay per cell. The limits are about twice what the player takes, so
// a 25 x 20 picture is solved within 1400 steps (23 s at 60 steps a second).
TEST_F(AutoPlayerTest, SolvesShippedLevelsWithoutAnErrorThroughThePointer) {
    const struct {
        const char* level;
        int stepLimit;
    } levels[] = {
        {"pack01/lvl01.txt", 100},  {"pack02/lvl01.txt", 400},  {"pack03/lvl01.txt", 450},  {"pack03/lvl08.txt", 650},
        {"pack04/lvl08.txt", 1100}, {"pack05/lvl01.txt", 1300}, {"pack06/lvl01.txt", 1400},
    };
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        const gcPicture picture = readPicture(PACKS / l.level);
        ASSERT_FALSE(picture.empty());
        load(picture);
        const int wrongBefore = wrongOpenings();
        gcAutoPlayer player(gcAutoPlayer::Pace::FAST);
        log.clear();
        const int steps = play(player, l.stepLimit);
        EXPECT_LE(steps, l.stepLimit);
        EXPECT_TRUE(solved());
        EXPECT_EQ(wrongOpenings(), wrongBefore);
        EXPECT_EQ(player.solution(), picture);
        // Every opened cell is a picture cell: it never opens an empty one.
        EXPECT_EQ(opened().size(), process.cells(CELLS_FILLED).size());
        const auto presses =
            std::count_if(log.begin(), log.end(), [](const auto& e) { return e.kind == Kind::ButtonDown; });
        EXPECT_EQ(presses, static_cast<long>(process.historySize())) << "one move a press";
    }
}

TEST_F(AutoPlayerTest, AfterTheWinItDoesNothingMore) {
    load(readPicture(PACKS / "pack01/lvl01.txt"));
    gcAutoPlayer player(gcAutoPlayer::Pace::FAST);
    ASSERT_LE(play(player, 300), 300);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(player.step(&process, true).empty());
    EXPECT_TRUE(player.step(nullptr, false).empty());
}

TEST_F(AutoPlayerTest, NothingIsPressedWhileTheLevelTakesNoInput) {
    load(readPicture(PACKS / "pack02/lvl01.txt"));
    gcAutoPlayer player(gcAutoPlayer::Pace::HUMAN);
    int quietSteps = 0;
    for (int n = 0; n < 20000 && !(solved() && !pending(process)); ++n) {
        inputAllowed = (n / 45) % 3 != 1;  // a third of the time paused or locked
        const std::vector<KS_INPUT_EVENT> events = player.step(&process, inputAllowed);
        if (!inputAllowed) {
            EXPECT_TRUE(events.empty());
            ++quietSteps;
        }
        step(events);
    }
    EXPECT_GT(quietSteps, 0);
    EXPECT_TRUE(solved());
    EXPECT_EQ(wrongOpenings(), 0);
}

// A person's pace: the drag crosses one cell at a time, about eight a second
// at sixty steps a second, with pauses between moves.
TEST_F(AutoPlayerTest, HumanPaceDragsCellByCellAtEightASecond) {
    load(gcPicture{"..........", "..######..", ".........."});
    gcAutoPlayer player(gcAutoPlayer::Pace::HUMAN);
    std::vector<std::pair<int, KS_INPUT_EVENT>> timed;  // (step, event)
    for (int n = 0; n < 600; ++n) {
        const std::vector<KS_INPUT_EVENT> events = player.step(&process, true);
        for (const KS_INPUT_EVENT& e : events) timed.emplace_back(n, e);
        step(events);
    }
    ASSERT_TRUE(solved());
    ASSERT_EQ(timed.size(), 8u);  // move, press, five drag moves, release
    EXPECT_EQ(timed[1].second.kind, Kind::ButtonDown);
    EXPECT_EQ(timed.back().second.kind, Kind::ButtonUp);
    EXPECT_EQ(process.historySize(), 1u) << "the whole run in one move";
    for (std::size_t i = 2; i < 7; ++i) {
        const int col = static_cast<int>(i) + 1;
        EXPECT_EQ(timed[i].second.x, static_cast<int>(process.cellAt(col, 1)->center().x)) << "one cell a move";
        EXPECT_NEAR(timed[i].first - timed[i - 1].first, 60.0 / 8.0, 1.0);
    }
    EXPECT_GE(timed[1].first - timed[0].first, 5) << "a beat between the move and the press";
}

TEST_F(AutoPlayerTest, ABlockingWindowIsDismissedByAClickOnItsButton) {
    load(readPicture(PACKS / "pack01/lvl01.txt"));
    gcAutoPlayer player(gcAutoPlayer::Pace::FAST);
    std::vector<KS_INPUT_EVENT> events;
    for (int n = 0; n < 3; ++n) {
        const std::vector<KS_INPUT_EVENT> more = player.step(&process, false, glm::ivec2(600, 500));
        events.insert(events.end(), more.begin(), more.end());
    }
    EXPECT_EQ(events, (std::vector<KS_INPUT_EVENT>{{Kind::Move, 0, 600, 500, {}},
                                                   {Kind::ButtonDown, VK_LBUTTON, 0, 0, {}},
                                                   {Kind::ButtonUp, VK_LBUTTON, 0, 0, {}}}));
    EXPECT_TRUE(opened().empty());
}

// The start window can come up just after a move was planned; the move is
// given up for the window's click rather than held for a level that will not
// take input until the window has gone.
TEST_F(AutoPlayerTest, AWindowOverAPlannedMoveIsStillDismissed) {
    load(readPicture(PACKS / "pack01/lvl01.txt"));
    gcAutoPlayer player(gcAutoPlayer::Pace::FAST);
    ASSERT_EQ(player.step(&process, true).size(), 1u) << "the move to the run's first cell";
    std::vector<KS_INPUT_EVENT> events;
    for (int n = 0; n < 3; ++n) {
        const std::vector<KS_INPUT_EVENT> more = player.step(&process, false, glm::ivec2(600, 500));
        events.insert(events.end(), more.begin(), more.end());
    }
    EXPECT_EQ(events, (std::vector<KS_INPUT_EVENT>{{Kind::Move, 0, 600, 500, {}},
                                                   {Kind::ButtonDown, VK_LBUTTON, 0, 0, {}},
                                                   {Kind::ButtonUp, VK_LBUTTON, 0, 0, {}}}));
    // With the window gone the level is played to the end as before.
    ASSERT_LE(play(player, 300), 300);
    EXPECT_EQ(wrongOpenings(), 0);
}
