// Cell effects in the process: timing of the three kinds, the "effect_start"
// and "effect_end" commands, the blocking commands' effect, and what a field
// reset leaves behind.
#include "PuzzleFixture.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/resources/KXmlValue.h"
#include "game/puzzle/gcProcessCommands.h"
#include "tests/engine/graphics/GraphicsFixture.h"

#include <cmath>

using namespace nonograms;

namespace {

constexpr float kFrame = 1.0f / 30.0f;  // the longest step the game's loop takes

// "pulse" runs 10 frames at 20 fps (0.5 s) once; "glow" loops, so a cell
// shows it until its effect ends it.
const char* const EFFECTS = R"(<effects>
  <animations>
    <a name="square" TEXTURE="fx"><ANIMATION grid="4 1" frames="4" fps="10" loop="false"/></a>
    <a name="cross" TEXTURE="fx"><ANIMATION grid="4 1" frames="4" fps="10" loop="false"/></a>
    <a name="end_level" TEXTURE="fx"><ANIMATION grid="4 1" frames="4" fps="10" loop="false"/></a>
    <a name="pulse" TEXTURE="fx"><ANIMATION grid="10 1" frames="10" fps="20" loop="false"/></a>
    <a name="glow" TEXTURE="fx"><ANIMATION grid="4 1" frames="4" fps="10" loop="true"/></a>
  </animations>
  <settings><p key="open_delay" value="0"/><p key="end_level_time" value="1"/></settings>
</effects>)";

// The device is set up before the process and torn down after it, since its
// cells give their textures back.
struct EffectDevice {
    EffectDevice() {
        KAD::setGraphicsDevice(&device);
        KAD::setTextureSource(&textures);
        textures.define("fx", 320, 32);
    }
    ~EffectDevice() {
        KAD::setTextureSource(nullptr);
        KAD::setGraphicsDevice(nullptr);
        KAD::gFrameDelta = 0.0f;
    }
    KAD::KCRecordingDevice device;
    KAD::test::SizedTextures textures{device};
};

class CellEffectsTest : protected EffectDevice, public PuzzleTest {
protected:
    CellEffectsTest() : commands(process) {}
    void SetUp() override { loadPicture({"#####", "#...#", "#.#.#", "#...#", "#####"}); }
    void loadPicture(const gcPicture& picture) {
        load(picture);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(EFFECTS));
        ASSERT_EQ(effects.load(document.first_child(), fonts), "");
        process.prepareVisuals(effects, fonts);
    }
    void send(const std::string& message) { commands.run(KAD::splitText(message, "::")); }
    // Updates of the engine's frame delta, as the scene runs them.
    void step(int frames, float seconds = 0.25f) {
        KAD::gFrameDelta = seconds;
        run(frames, seconds);
    }
    std::vector<gcCell> showing() const {
        std::vector<gcCell> cells;
        for (const gcElement* c : process.cells(CELLS_ALL))
            if (c->effectAnimation.playing) cells.emplace_back(c->col, c->row);
        return cells;
    }
    std::vector<gcCell> filled() const { return cellsOf(CELLS_FILLED); }
    int frameOf(int col, int row) const { return process.cellAt(col, row)->effectAnimation.current; }

    gcEffectResources effects;
    KAD::KCFontRegistry fonts;
    gcProcessCommands commands;
};

}  // namespace

// Repeating: every cell restarts each duration + pause (0.5 + 0.5 s), the
// animation ending in between; it never ends by itself, effect_end clears it.
TEST_F(CellEffectsTest, RepeatingCellEffectRestartsEveryPeriodUntilEnded) {
    send("effect_start::cell::filled::0::0::0.5::pulse");
    std::vector<int> restarts;  // updates after which the frame went back to the start
    int last = 0;
    for (int update = 1; update <= 13; ++update) {
        step(1);
        const int frame = frameOf(0, 0);
        if (update == 1 || frame < last) restarts.push_back(update);
        last = frame;
    }
    // Started in update 1; its ticks count 0.25 s from update 2 on.
    EXPECT_EQ(restarts, (std::vector<int>{1, 5, 9, 13}));
    EXPECT_EQ(showing(), filled());
    EXPECT_EQ(process.cellEffectCount(), 1);
    send("effect_end");
    EXPECT_TRUE(showing().empty());
    EXPECT_EQ(process.cellEffectCount(), 0);
}

// Once: the cells stop showing it after frame count / fps, even though the
// animation loops.
TEST_F(CellEffectsTest, OnceCellEffectClearsItsCellsAfterOneRun) {
    send("effect_start::cell::cell::1 1|3 3::1::0::0::glow");  // 4 frames at 10 fps: 0.4 s
    step(1);
    EXPECT_EQ(showing(), (std::vector<gcCell>{{1, 1}, {3, 3}}));
    step(1);  // 0.25 s ticked
    EXPECT_EQ(showing().size(), 2U);
    step(1);  // 0.5 s
    EXPECT_TRUE(showing().empty());
    EXPECT_EQ(process.cellEffectCount(), 0);
}

TEST_F(CellEffectsTest, StartDelayHoldsTheEffectBack) {
    send("effect_start::cell::all::1::0.75::0::glow");
    step(2);
    EXPECT_TRUE(showing().empty());
    step(1);
    EXPECT_EQ(showing().size(), 25U);
}

// One cell per interval, never two in one update however long it lasts.
TEST_F(CellEffectsTest, RandomEffectReachesOneCellPerInterval) {
    send("effect_start::random::cell::0 0|4 0|2 2::0::0::0.5::glow");
    const std::vector<std::size_t> expected{0, 0, 1, 1, 2, 2, 3};
    for (std::size_t count : expected) {
        step(1);
        EXPECT_EQ(showing().size(), count);
    }
    process.endEffects();
    EXPECT_TRUE(showing().empty());

    send("effect_start::random::cell::0 0|4 0|2 2::0::0::0.5::glow");
    for (std::size_t count : {0U, 1U, 2U, 3U}) {
        step(1, 2.0f);
        EXPECT_EQ(showing().size(), count);
    }
}

// Whole rounds run until one ends with the run time past the limit; the cell
// reached in that tick stops together with the others.
TEST_F(CellEffectsTest, LimitedRandomEffectEndsWithTheRoundThatPassesTheLimit) {
    send("effect_start::random::cell::0 0|4 0|2 2::1::0::0.25::glow");
    step(6);  // start, then five cells: the second round's third cell is pending
    EXPECT_EQ(process.cellEffectCount(), 1);
    EXPECT_EQ(showing().size(), 3U);
    step(1);  // run time 1.5 > 1 when the round empties
    EXPECT_EQ(process.cellEffectCount(), 0);
    EXPECT_TRUE(showing().empty());
}

// A random effect over a live set takes new members at the next round and
// never touches a cell that left the set.
TEST_F(CellEffectsTest, RandomEffectFollowsTheLiveSet) {
    open({{0, 0}, {1, 0}});
    send("effect_start::random::filled_and_opened::0::0::0.25::glow");
    ASSERT_TRUE(process.undoCommand());  // (1, 0) leaves the set after the shuffle
    step(8);
    EXPECT_EQ(showing(), (std::vector<gcCell>{{0, 0}}));
    open({{2, 0}});
    step(4);
    EXPECT_EQ(showing(), (std::vector<gcCell>{{0, 0}, {2, 0}}));
}

// The sweep runs diagonally from the first cell towards the last and reaches
// every cell within its duration, in frames of the game's longest step.
TEST_F(CellEffectsTest, LineSweepReachesEveryCellWithinItsDuration) {
    send("effect_start::line::all::2::0::glow");
    step(25, kFrame);  // the movers have run 0.8 s of 2
    const std::vector<gcCell> part = showing();
    EXPECT_NE(std::find(part.begin(), part.end(), gcCell{0, 0}), part.end());
    EXPECT_EQ(std::find(part.begin(), part.end(), gcCell{4, 4}), part.end());
    for (gcCell c : part) EXPECT_LE(c.first + c.second, 4) << c.first << " " << c.second;
    step(37, kFrame);
    EXPECT_EQ(showing().size(), 25U);
    EXPECT_EQ(process.cellEffectCount(), 1);  // it rests until ended
}

// Started after its movers ended: only the cells under the final segment.
TEST_F(CellEffectsTest, DelayedLineSweepReachesOnlyTheCellsAtItsEnd) {
    send("effect_start::line::all::1::2::glow");
    step(70, kFrame);
    EXPECT_EQ(showing(), (std::vector<gcCell>{{4, 4}}));
}

TEST_F(CellEffectsTest, LineOverOneCellReachesNothingAndZeroDurationMeansFive) {
    send("effect_start::line::cell::2 2::1::0::glow");
    step(8);
    EXPECT_TRUE(showing().empty());
    process.endEffects();
    send("effect_start::line::filled::0::0::glow");
    step(16);  // 4 s of 5
    EXPECT_LT(showing().size(), filled().size());
    step(4);
    EXPECT_EQ(showing(), filled());
}

// Each kind and set as the command spells it; text that names no kind or set
// means "random" or "all", and parameters that are no numbers read as 0.
TEST_F(CellEffectsTest, EffectStartReadsKindSetAndParameters) {
    struct Case {
        const char* message;
        int updates;
        std::size_t showing;
    };
    process.beginSelectionAt(GEElement::FILL, 0, 2, false);
    process.extendSelectionTo(GEElement::FILL, 0, 4, false);
    const Case cases[] = {
        {"effect_start::cell::all::1::0::0::glow", 1, 25},
        {"effect_start::cell::filled::1::0::0::glow", 1, 17},
        {"effect_start::cell::selected::1::0::0::glow", 1, 3},
        {"effect_start::cell::everything::1::0::0::glow", 1, 25},
        {"effect_start::cell::cell::0 0|4 4|9 9|x::1::0::0::glow", 1, 2},
        {"effect_start::random::all::1::0::0.25::glow", 1, 0},
        {"effect_start::random::all::1::0::0.25::glow", 3, 2},
        {"effect_start::twinkle::all::1::0::0.25::glow", 3, 2},
        {"effect_start::line::all::4::0::glow", 20, 25},
        {"effect_start::cell::all::once::0::0::glow", 20, 25},  // repeats
    };
    for (const Case& c : cases) {
        send(c.message);
        step(c.updates);
        EXPECT_EQ(showing().size(), c.showing) << c.message;
        process.endEffects();
    }
}

// Nothing starts for an unknown animation, an empty set, cells off the grid
// or times that are no finite numbers of seconds.
TEST_F(CellEffectsTest, EffectStartWithBadDataStartsNothing) {
    for (const char* message :
         {"effect_start::cell::all::1::0::0::sparkle", "effect_start::cell::all::1::0::0", "effect_start",
          "effect_start::random::filled_and_opened::0::0::0.5::glow", "effect_start::line::selected::1::0::glow",
          "effect_start::cell::cell::7 7|-1 0::1::0::0::glow", "effect_start::cell::all::1::inf::0::glow",
          "effect_start::cell::all::1::nan::0::glow", "effect_start::random::all::0::0::1e30::glow"}) {
        send(message);
        EXPECT_EQ(process.cellEffectCount(), 0) << message;
    }
    step(4);
    EXPECT_TRUE(showing().empty());
}

// A scripted fill past its start delay completes at once: its selection
// reaches the end cell and opens.
TEST_F(CellEffectsTest, EffectEndCompletesScriptedMovesAndClearsEffects) {
    send("effect_start::cell::all::0::0::0::glow");
    send("fill::0 0::4 0::2::0");
    step(2);
    ASSERT_EQ(cellsOf(CELLS_SELECTED).size(), 1U);
    send("effect_end");
    EXPECT_EQ(process.historySize(), 1U);
    EXPECT_FALSE(process.isSelecting());
    EXPECT_TRUE(showing().empty());
    step(1, 0.0f);
    for (int col = 0; col < 5; ++col) EXPECT_TRUE(process.cellAt(col, 0)->opened) << col;
}

// The blocking commands play their animation once on the cells they lock.
TEST_F(CellEffectsTest, BlockWithAnAnimationPlaysItOnceOnTheLockedCells) {
    send("block::1 1|3 1|8 8::true::glow");
    send("block::2 2::true::nothing_by_that_name");
    step(1);
    EXPECT_EQ(showing(), (std::vector<gcCell>{{1, 1}, {3, 1}}));
    step(2);
    EXPECT_TRUE(showing().empty());
    send("is_block::true::pulse");
    step(1);
    EXPECT_EQ(showing().size(), 25U);
}

// A reset drops every effect without finishing it; nothing walks the old cells.
TEST_F(CellEffectsTest, FieldResetDropsEffects) {
    open({{0, 0}});
    send("effect_start::random::filled_and_opened::0::0::0.25::glow");
    send("effect_start::cell::cell::0 0|1 1::0::0::0::glow");
    send("effect_start::line::all::1::0::glow");
    step(2);
    process.resetField();
    EXPECT_EQ(process.cellEffectCount(), 0);
    step(4);
    loadPicture({"##", "#."});
    send("effect_start::random::filled_and_opened::0::0::0.25::glow");
    step(4);
    EXPECT_TRUE(showing().empty());
}
