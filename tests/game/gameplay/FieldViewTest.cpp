// The field view on the recording device: the error panel's slots, marks,
// locks and undo, the highlight bars, the clue strips' sticks, the frame,
// and the ambient files it refuses.
#include "PlayViewFixture.h"

#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcFieldView.h"
#include "game/puzzle/gcFieldLayout.h"
#include "game/puzzle/gcProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace nonograms::viewtest {
namespace {

using namespace KAD;

// A 10 x 5 field of 20-pixel cells in blocks of 5 with 2-pixel gaps, 206 x
// 104 pixels, its top left corner at (409, 332).
gcFieldLayout fieldLayout() {
    // The numbers in the header follow from these fields: 10 columns of 20 pixels in two blocks
    // have three 2-pixel gaps, outer edges included, for 206; 5 rows in one block have two, for
    // 104. Centred on (512, 384), the field spans 409 to 615 and 332 to 436.
    gcFieldLayout layout;
    layout.elSize = {20, 20};
    layout.grid = {10, 5};
    layout.block = {5, 5};
    layout.shiftBlock = {-2, -2};
    layout.position = {512, 384};
    layout.computeGeometry();
    layout.blockSprite.setTextureName("blk");
    return layout;
}

// Slot positions come from the error panel's pos, grid and interval; paper and border pieces are 8
// pixels. The up strip has no background, which the stick test counts on.
const char* const AMBIENT = R"(<ambient>
  <paper ul="pc" up="pe" ur="pc" lt="pe" mid="pm" rt="pe" dl="pc" dn="pe" dr="pc"/>
  <border ul="pc" up="pe" ur="pc" lt="pe" rt="pe" dl="pc" dn="pe" dr="pc"/>
  <left_ear size="40">
    <background TEXTURE="ear"><ANIMATION grid="1 1" frames="1" fps="1"/></background>
    <stick TEXTURE="stick"><ANIMATION grid="1 1" frames="1" fps="1"/></stick>
    <stickBlock TEXTURE="sblock"><ANIMATION grid="1 1" frames="1" fps="1"/></stickBlock>
  </left_ear>
  <up_ear size="40">
    <stick TEXTURE="stick"><ANIMATION grid="1 1" frames="1" fps="1"/></stick>
    <stickBlock TEXTURE="sblock"><ANIMATION grid="1 1" frames="1" fps="1"/></stickBlock>
  </up_ear>
  <highlight vertical="vbar" horisontal="hbar" shift="0 0"/>
  <error_panel pos="100 700" grid="5 1" interval="30 0" ping="0.5">
    <sprite TEXTURE="mark"><ANIMATION grid="4 1" frames="4" fps="10"/></sprite>
    <sprite_lock TEXTURE="lock"><ANIMATION grid="1 1" frames="1" fps="1"/></sprite_lock>
  </error_panel>
  <sunime fntName="body" fntColor="255 1 2 3" fntHotSpot="HS_ML" pos="20 20"/>
</ambient>)";

class FieldViewTest : public PlayViewTest {
protected:
    // Textures sized for the quads checked below; the view joins events so notifyAll reaches it.
    FieldViewTest() {
        for (auto [name, w, h] : {std::tuple{"blk", 104, 104},
                                  {"ear", 8, 64},
                                  {"stick", 2, 40},
                                  {"sblock", 4, 40},
                                  {"vbar", 4, 4},
                                  {"hbar", 4, 4},
                                  {"mark", 64, 16},
                                  {"lock", 12, 12},
                                  {"pc", 8, 8},
                                  {"pe", 8, 8},
                                  {"pm", 8, 8}})
            textures.define(name, w, h);
        events.add(&view);
    }
    // Releases what prepareVisuals set up in each test.
    ~FieldViewTest() override { view.releaseVisuals(); }

    bool load(const std::string& xml) {
        pugi::xml_document document;
        return view.load(parse(document, xml), layout);
    }
    // Every test calls prepare first: it loads AMBIENT, prepares the visuals and sets how many
    // errors the panel counts.
    void prepare(int limit) {
        ASSERT_TRUE(load(AMBIENT)) << view.problem();
        view.prepareVisuals();
        view.setErrorLimit(limit);
    }
    void wrong(gcElement& cell) { events.notifyAll(gcGameEvent::CELL_OPENED_WRONG, &cell); }
    void undo(gcCellList cells) { events.notifyAll(gcGameEvent::MOVE_UNDONE, cells); }
    // The x of each quad of the texture, left to right as drawn.
    std::vector<float> xs(const std::string& texture) {
        view.drawOverlay();
        std::vector<float> result;
        for (const Quad& q : drawnWith(drawn(), texture)) result.push_back(q.x);
        return result;
    }

    gcFieldLayout layout = fieldLayout();
    gcFieldView view;
    KCListenerList events;
    // Six separate cells; the view tells them apart by address, so an undo can take back exactly
    // the marks its own cells added.
    gcElement cells[6];
};

// Slot k is at 100 + 30 k; marks and locks are 16 and 12 pixels, centred.
TEST_F(FieldViewTest, LocksFillTheSlotsPastTheLimitAndMarksFillFromTheFirstUpToIt) {
    prepare(3);
    // Slots lie at 100, 130, 160, 190 and 220; with a limit of 3, the last two carry locks, listed
    // 220 then 190.
    EXPECT_EQ(xs("lock"), (std::vector<float>{220, 190})) << "slots 5 and 4, from the last back";
    // Four wrong cells, one past the limit; the marks stay undrawn until an update longer than the
    // 0.5 s ping.
    for (int i = 0; i < 4; ++i) wrong(cells[i]);
    EXPECT_EQ(view.errorPanel().count(), 3) << "the fourth is past the limit";
    EXPECT_TRUE(xs("mark").empty()) << "marks wait for the ping";
    view.update(0.6f);
    EXPECT_EQ(xs("mark"), (std::vector<float>{100, 130, 160}));
    // Hiding the errors hides marks and locks alike.
    view.receiveMessage({"errors", "is_visible", "false"});
    EXPECT_TRUE(xs("mark").empty() && xs("lock").empty());
}

TEST_F(FieldViewTest, AnUndoTakesBackOnlyWhatItsOwnCellsAdded) {
    prepare(3);
    wrong(cells[0]);
    view.update(0.6f);
    wrong(cells[1]);
    // Cell 1 errs and is undone before the ping, so its mark never shows, while cell 0's shown
    // mark stays.
    undo({&cells[1]});
    view.update(0.6f);
    EXPECT_EQ(xs("mark"), (std::vector<float>{100})) << "the pending mark went, the shown one stayed";

    wrong(cells[1]);
    view.update(0.6f);
    // Undoing cell 0 leaves cell 1's mark, which moves to x 100; the count drops to 1.
    undo({&cells[0]});
    EXPECT_EQ(xs("mark"), (std::vector<float>{100})) << "the other cell's mark closes up to the first slot";
    EXPECT_EQ(view.errorPanel().count(), 1);
}

TEST_F(FieldViewTest, CellsPastTheLimitTakeNothingBackAndTheCountNeverGoesBelowZero) {
    // Limit 1: cell 0 is counted, cell 1 is not.
    prepare(1);
    wrong(cells[0]);
    wrong(cells[1]);  // past the limit: not counted
    view.update(0.6f);
    undo({&cells[1]});
    EXPECT_EQ(xs("mark"), (std::vector<float>{100})) << "the uncounted cell takes nothing back";
    // Undoing three cells, one of them counted, brings the count to 0; an undo of a cell never
    // counted leaves it at 0.
    undo({&cells[0], &cells[1], &cells[2]});
    EXPECT_EQ(view.errorPanel().count(), 0);
    undo({&cells[3]});
    EXPECT_EQ(view.errorPanel().count(), 0);
    wrong(cells[4]);
    view.update(0.6f);
    EXPECT_EQ(xs("mark"), (std::vector<float>{100})) << "the next error still takes the first slot";
    // resetErrors clears both the count and the marks.
    view.resetErrors();
    EXPECT_EQ(view.errorPanel().count(), 0);
    EXPECT_TRUE(xs("mark").empty());
}

// The events as the process raises them, with their real argument types: a
// wrong move counts its cells and its undo takes them back.
TEST_F(FieldViewTest, FollowsTheMovesOfARealProcess) {
    prepare(6);
    gcProcess process;
    gcLevelFile level;
    level.layout = layout;
    // Cells 0 to 9 are FILL and the other 40 CROSS; the fill selection from (0, 1) to (2, 1)
    // covers three cells the panel counts as wrong.
    for (int i = 0; i < 50; ++i) level.cellTypes.push_back(i < 10 ? GEElement::FILL : GEElement::CROSS);
    process.loadCells(level);
    process.events().add(&view);
    process.beginSelectionAt(GEElement::FILL, 0, 1, false);
    process.extendSelectionTo(GEElement::FILL, 2, 1, false);
    ASSERT_TRUE(process.applySelection(GEElement::FILL, false));
    // Five updates of 0.25 s let the process raise its events before the count is read.
    for (int i = 0; i < 5; ++i) process.update(0.25f);
    EXPECT_EQ(view.errorPanel().count(), 3);
    EXPECT_TRUE(view.highlightVisible()) << "the selection's last cell lit the bars";
    // The undo of that one move removes all three.
    ASSERT_TRUE(process.undoCommand());
    EXPECT_EQ(view.errorPanel().count(), 0);
    // Detaches the view from the process's event list before the process goes out of scope.
    process.events().remove(&view);
}

TEST_F(FieldViewTest, HighlightBarsFollowTheLastCellAndHideOnAResetOrWhenTheCursorLeaves) {
    prepare(3);
    // Draws the base once and splits its quads into row and column bars.
    auto bars = [this] {
        view.drawBase();
        const std::vector<Quad> quads = drawn();
        return std::pair{drawnWith(quads, "hbar"), drawnWith(quads, "vbar")};
    };
    EXPECT_TRUE(bars().first.empty()) << "hidden until the first cell";
    cells[0].transform.position = {459.0f, 364.0f, 0.0f};
    events.notifyAll(gcGameEvent::SELECTION_CHANGED, &cells[0], GEElement::FILL);
    auto [row, column] = bars();
    ASSERT_EQ(row.size(), 1u);
    ASSERT_EQ(column.size(), 1u);
    // Recorded x and y are centres: the row bar at x 512 with width 206 spans 409 to 615, the
    // whole field. The cell at (459, 364) puts the row bar at y 364, one cell high, and the column
    // bar at x 459, centred on the field's height of 104.
    EXPECT_EQ(std::tuple(row[0].x, row[0].y, row[0].w, row[0].h), std::tuple(512.0f, 364.0f, 206.0f, 20.0f));
    EXPECT_EQ(std::tuple(column[0].x, column[0].y, column[0].w, column[0].h),
              std::tuple(459.0f, 384.0f, 20.0f, 104.0f));
    for (int hide : {gcGameEvent::SELECTION_RESETTING, gcGameEvent::CURSOR_LEFT_FIELD}) {
        // Each hide event follows a new SELECTION_CHANGED, so the bars are lit again before the
        // event hides them.
        events.notifyAll(gcGameEvent::SELECTION_CHANGED, &cells[0], GEElement::CROSS);
        events.notifyAll(hide);
        EXPECT_TRUE(bars().second.empty()) << hide;
    }
}

// Along the top strip: a block stick in the middle of each block gap (both
// outer edges included), a thin one between neighbouring columns. The left
// strip is the same turned a quarter: its first block stick lies in the gap
// under the last row, half the strip's thickness left of the field.
TEST_F(FieldViewTest, SticksSeparateTheLinesAndSitInTheMiddleOfEveryBlockGap) {
    prepare(3);
    view.drawBase();
    const std::vector<Quad> quads = drawn();
    std::vector<float> blocks, thin;
    for (const Quad& q : drawnWith(quads, "sblock")) {
        // Quads taller than wide are the top strip's sticks, measured from the field's left edge
        // at 409.
        if (q.h > q.w) blocks.push_back(q.x - 409.0f);
    }
    for (const Quad& q : drawnWith(quads, "stick")) {
        if (q.h > q.w) thin.push_back(q.x - 409.0f);
    }
    // Block gaps lie at 0 to 2, 102 to 104 and 204 to 206, centres 1, 103 and 205; columns start
    // at 2, 22 to 82 and 104, 124 to 184, so thin sticks fall at 22 to 82 and 124 to 184, none in
    // a block gap.
    EXPECT_EQ(blocks, (std::vector<float>{1, 103, 205}));
    EXPECT_EQ(thin, (std::vector<float>{22, 42, 62, 82, 124, 144, 164, 184}));
    std::vector<std::pair<float, float>> leftBlocks;
    for (const Quad& q : drawnWith(quads, "sblock")) {
        if (q.w > q.h) leftBlocks.emplace_back(std::round(q.x), std::round(q.y));
    }
    // The left strip's sticks are wider than tall; its centre is 409 minus half its size of 40,
    // giving 389. Its block gaps centre at 435, below the last row ending at 434, and at 333,
    // listed bottom first.
    EXPECT_EQ(leftBlocks, (std::vector<std::pair<float, float>>{{389, 435}, {389, 333}}));
    const std::vector<Quad> ear = drawnWith(quads, "ear");
    ASSERT_EQ(ear.size(), 1u) << "only the left strip has a background";
    // The background spans the field's height, 104, centred at y 384.
    EXPECT_EQ(std::tuple(std::round(ear[0].x), std::round(ear[0].y), std::round(ear[0].w), std::round(ear[0].h)),
              std::tuple(389.0f, 384.0f, 40.0f, 104.0f));
}

// 8-pixel pieces: the frame reaches 4 pixels past the field on every side;
// the paper under the field is sized the same way and drawn first.
TEST_F(FieldViewTest, TheFramesGrowToTheFieldWithHalfTheirEdge) {
    prepare(3);
    view.drawOverlay();
    const std::vector<Quad> edges = drawnWith(drawn(), "pe");
    ASSERT_EQ(edges.size(), 4u);
    // Centred on the field's top edge at y 332, the 8-pixel piece reaches 4 pixels out; the frame
    // is 206 plus 8 wide, and two 8-pixel corners leave 198 for the edge.
    EXPECT_EQ(std::tuple(edges[0].x, edges[0].y, edges[0].w), std::tuple(512.0f, 332.0f, 198.0f)) << "top edge";
    view.drawBase();
    const std::vector<Quad> base = drawn();
    const std::vector<Quad> middle = drawnWith(base, "pm");
    ASSERT_EQ(middle.size(), 1u);
    // The paper middle is sized the same way: 214 minus 16 is 198, and 104 plus 8 minus 16 is 96.
    EXPECT_EQ(std::tuple(middle[0].x, middle[0].y, middle[0].w, middle[0].h),
              std::tuple(512.0f, 384.0f, 198.0f, 96.0f));
    const std::vector<Quad> blocks = drawnWith(base, "blk");
    ASSERT_FALSE(blocks.empty());
    // Finds the first base quad with the same texture, so the draw order of paper and block tiles
    // can be compared by iterator.
    auto first = [&](const Quad& of) {
        return std::find_if(base.begin(), base.end(), [&](const Quad& q) { return q.texture == of.texture; });
    };
    EXPECT_LT(first(middle[0]), first(blocks[0])) << "the paper lies under the block tiles";
}

TEST_F(FieldViewTest, ADamagedOrIncompleteAmbientFileFailsTheLoadNamingWhatIsWrong) {
    const std::string good = AMBIENT;
    // Replaces only the first occurrence; each string the table replaces appears once in AMBIENT,
    // and a missing one fails the case.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string xml = good;
        const std::size_t at = xml.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return xml.replace(at, from.size(), to);
    };
    // Cuts from the tag's opening to the end of its closing tag, which is the tag plus 3
    // characters for the slash and brackets, 9 for up_ear.
    auto without = [&](const std::string& tag) {
        const std::size_t from = good.find("<" + tag), to = good.find("</" + tag + ">");
        EXPECT_NE(to, std::string::npos) << tag;
        return good.substr(0, from) + good.substr(to + tag.size() + 3);
    };
    const struct {
        std::string xml;
        std::string named;
    } cases[] = {
        {without("up_ear"), "up_ear"},
        {without("sprite_lock"), "sprite_lock"},
        {replaced(R"(grid="5 1")", R"(grid="0 1")"), "grid"},
        {replaced(R"(grid="5 1")", R"(grid="9 9")"), "grid"},
        {replaced(R"(grid="5 1")", R"(grid="5")"), "grid"},
        {replaced(R"(ping="0.5")", R"(ping="nan")"), "ping"},
        {replaced(R"(ping="0.5")", R"(ping="inf")"), "ping"},
        {replaced(R"(ping="0.5")", R"(ping="-1")"), "ping"},
        {replaced(R"(left_ear size="40")", R"(left_ear size="1e30")"), "size"},
        {replaced(R"(pos="100 700")", R"(pos="100 x")"), "pos"},
        {replaced(R"(interval="30 0")", R"(interval="30 1e9")"), "interval"},
        {replaced(R"(shift="0 0")", ""), "shift"},
        {replaced(R"(fntName="body")", R"(fntName="nosuch")"), "font"},
        {replaced(R"(pos="20 20")", ""), "pos"},
        {"<ambient/>", "left_ear"},
    };
    // Every case must fail and name both its field and gameplay.ambient; an empty ambient names
    // left_ear.
    for (const auto& c : cases) {
        EXPECT_FALSE(load(c.xml)) << c.named;
        EXPECT_NE(view.problem().find(c.named), std::string::npos) << view.problem();
        EXPECT_NE(view.problem().find("gameplay.ambient"), std::string::npos) << view.problem();
    }
    // The good file loads after all the failures and clears the last problem.
    EXPECT_TRUE(load(good)) << view.problem();
    EXPECT_EQ(view.problem(), "");
}

}  // namespace
}  // namespace nonograms::viewtest
