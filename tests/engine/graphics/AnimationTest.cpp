/*
 * Checks how G_ANIMATION steps through its frames. It covers how loop, pingPong and reverese
 * decide what happens at either end of the frame range, and the default forward loop. It also
 * covers the phase threshold, the start delay, loading a grid from XML, and capping absurd frame
 * counts. Each test sets gFrameDelta, calls update and reads current, direction and playing. Some
 * tests read the first vertex's u coordinate instead, from which the shown frame is recovered.
 */
#include "GraphicsFixture.h"
#include "engine/graphics/G_ANIMATION.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace KAD::test {
namespace {

// One row of the end-rule table. It holds the three flags and the direction going into a step that
// crosses an end, with the expected current, direction and playing afterwards. current may end one
// past either end, at 4 or -1.
struct EndRow {
    bool loop, pingPong, reverese;
    int direction;  // direction when the end is crossed: +1 upper end, -1 lower end
    int current;    // expected after the step
    int directionAfter;
    bool playing;
};

// Four frames; the step starts on the last frame going up or the first frame
// going down, so it crosses that end.
const EndRow kEndRows[] = {
    // upper end (current becomes 4)
    {true, true, true, +1, 2, -1, true},
    {true, true, false, +1, 2, -1, true},
    {true, false, true, +1, 0, +1, true},
    {true, false, false, +1, 4, +1, true},
    {false, true, true, +1, 2, -1, true},
    {false, true, false, +1, 4, +1, false},
    {false, false, true, +1, 4, +1, false},
    {false, false, false, +1, 4, +1, true},
    // lower end (current becomes -1)
    {true, true, true, -1, 1, +1, true},
    {true, true, false, -1, 1, +1, true},
    {true, false, true, -1, -1, -1, true},
    {true, false, false, -1, 3, -1, true},
    {false, true, true, -1, -1, -1, false},
    {false, true, false, -1, 1, +1, true},
    {false, false, true, -1, -1, -1, true},
    {false, false, false, -1, -1, -1, false},
};

TEST_F(GraphicsTest, AnimationEndRulesFollowLoopPingPongAndReverese) {
    for (const EndRow& row : kEndRows) {
        G_ANIMATION anim;
        anim.setFrameCount(4);
        anim.loop = row.loop;
        anim.pingPong = row.pingPong;
        anim.reverese = row.reverese;
        anim.playing = true;
        // fps 2 times a delta of 1 s gives a phase of 2, past the threshold of one, so this update
        // advances from the end frame.
        anim.fps = 2.0f;
        anim.direction = row.direction;
        anim.current = row.direction > 0 ? 3 : 0;
        gFrameDelta = 1.0f;
        EXPECT_TRUE(anim.update());
        // Labels a failure with its row's flags and direction, since the loop shares a single set
        // of assertions.
        const std::string where =
            ::testing::PrintToString(std::vector<int>{row.loop, row.pingPong, row.reverese, row.direction});
        EXPECT_EQ(anim.current, row.current) << where;
        EXPECT_EQ(anim.direction, row.directionAfter) << where;
        EXPECT_EQ(anim.playing, row.playing) << where;
    }
}

// Records the frame shown after each update that reports a change. In a 4 x 1 grid, frame k starts
// at u = k/4, so u times 4, rounded, gives k. The loop stops early once the animation is no longer
// playing.
std::vector<int> playedFrames(G_ANIMATION& anim, int updates) {
    std::vector<int> shown;
    gFrameDelta = 1.0f;
    for (int i = 0; i < updates && anim.playing; ++i) {
        if (anim.update()) shown.push_back(static_cast<int>(anim.vertices[0].u * 4.0f + 0.5f));
    }
    return shown;
}

TEST_F(GraphicsTest, AnimationPlaysThroughItsFramesByTheDefaultsAndStopsWithoutLoop) {
    G_ANIMATION looping;
    looping.setGrid(4, 1);
    looping.setFrameCount(4);
    looping.fps = 2.0f;
    looping.start();
    // The defaults loop forward, so six steps wrap after frame 3.
    EXPECT_EQ(playedFrames(looping, 6), (std::vector<int>{0, 1, 2, 3, 0, 1}));

    G_ANIMATION once;
    once.setGrid(4, 1);
    once.setFrameCount(4);
    once.fps = 2.0f;
    once.loop = false;
    once.start();
    // Without loop, playing turns false after the last frame, and the loop in playedFrames stops
    // updating.
    EXPECT_EQ(playedFrames(once, 10), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(once.playing);

    G_ANIMATION bounce;  // forward, back, and stop on the first frame going down
    bounce.setGrid(4, 1);
    bounce.setFrameCount(4);
    bounce.fps = 2.0f;
    bounce.loop = false;
    bounce.pingPong = true;
    bounce.start();
    EXPECT_EQ(playedFrames(bounce, 20), (std::vector<int>{0, 1, 2, 3, 2, 1, 0}));
}

TEST_F(GraphicsTest, AnimationPhaseNeedsMoreThanOneFrameTimeAndZeroFpsNeverAdvances) {
    G_ANIMATION anim;
    anim.setFrameCount(3);
    anim.start();
    anim.fps = 10.0f;
    gFrameDelta = 0.1f;
    // fps 10 times a delta of 0.1 gives a phase of exactly one. The second update brings it to two
    // and advances.
    EXPECT_FALSE(anim.update()) << "a phase of exactly one does not advance";
    EXPECT_TRUE(anim.update());
    // With fps 0 the phase never grows.
    anim.fps = 0.0f;
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(anim.update());
}

TEST_F(GraphicsTest, AnimationStartDelayHoldsTheFirstFrame) {
    G_ANIMATION anim;
    anim.setFrameCount(2);
    anim.fps = 4.0f;
    anim.start();
    // A delay of 0.5 s at 0.25 s a step. The first update uses half the delay. The second uses the
    // rest and starts a phase of one, which is not enough. The third reaches two and advances.
    anim.startDelay = 0.5f;
    gFrameDelta = 0.25f;
    EXPECT_FALSE(anim.update());
    EXPECT_FALSE(anim.update()) << "the delay runs out and the phase starts in the same step";
    EXPECT_TRUE(anim.update());
}

TEST_F(GraphicsTest, AnimationLoadsItsGridAndClampsZeroCountsToOne) {
    textures.define("strip", 128, 64);
    pugi::xml_document doc;
    // A 4 x 2 grid on a 128 x 64 texture gives frames of 32 x 32.
    doc.load_string(R"(<A TEXTURE="strip"><ANIMATION grid="4 2" frames="8" fps="12" loop="0" flip="1"/></A>)");
    G_ANIMATION anim(doc.first_child());
    anim.acquireTexture();
    EXPECT_EQ(anim.width(), 32.0f);
    EXPECT_EQ(anim.height(), 32.0f);
    EXPECT_EQ(anim.fps, 12.0f);
    EXPECT_FALSE(anim.loop);
    // Frame 5 spans u 0.25 to 0.5 and v 0.5 to 1.0. flip swaps the u of the left and right
    // vertices, so vertex 0 holds 0.5.
    anim.setFrame(5);  // column 1, row 1, mirrored
    EXPECT_EQ(anim.vertices[0].u, 0.5f);
    EXPECT_EQ(anim.vertices[1].u, 0.25f);
    EXPECT_EQ(anim.vertices[0].v, 0.5f);
    EXPECT_EQ(anim.vertices[3].v, 1.0f);

    // Zero grid and frame counts become one, so the single frame starts at u 0 and update still
    // reports a change.
    doc.load_string(R"(<A><ANIMATION grid="0 0" frames="0"/></A>)");
    G_ANIMATION zero(doc.first_child());
    EXPECT_EQ(zero.columns(), 1);
    EXPECT_EQ(zero.frameCount(), 1);
    zero.fps = 10.0f;
    zero.start();
    gFrameDelta = 1.0f;
    EXPECT_TRUE(zero.update());
    EXPECT_EQ(zero.vertices[0].u, 0.0f);

    doc.load_string("<A/>");
    G_ANIMATION noChild;
    // A node without an ANIMATION child does not load.
    EXPECT_FALSE(noChild.load(doc.first_child()));
}

// Frame numbers are squared at the ends of the strip; an absurd count from a
// data file is capped, so playing through the ends stays within an int.
TEST_F(GraphicsTest, AnimationCapsAbsurdFrameCountsFromData) {
    textures.define("strip", 64, 64);
    const struct {
        const char* frames;
        int count;
    } cases[] = {{"2147483647", G_ANIMATION::kMaxFrames},
                 {"99999999999", G_ANIMATION::kMaxFrames},
                 {"-2147483648", 1},
                 {"nan", 1}};
    // Very large counts are capped to kMaxFrames, while a negative or unparsable count becomes
    // one. The grid and fps take the largest int as well.
    for (const auto& c : cases) {
        pugi::xml_document doc;
        const std::string xml = std::string(R"(<A TEXTURE="strip"><ANIMATION grid="2147483647 2147483647" frames=")") +
                                c.frames + R"(" fps="2147483647" reverese="0"/></A>)";
        ASSERT_TRUE(doc.load_string(xml.c_str()));
        G_ANIMATION anim(doc.first_child());
        anim.acquireTexture();
        EXPECT_EQ(anim.frameCount(), c.count) << c.frames;
        for (bool pingPong : {false, true}) {
            anim.pingPong = pingPong;
            anim.start();
            gFrameDelta = 1.0f;
            // Four big steps, with and without pingPong, must leave current between -1 and the
            // count.
            for (int i = 0; i < 4; ++i) anim.update();
            EXPECT_GE(anim.current, -1) << c.frames;
            EXPECT_LE(anim.current, c.count) << c.frames;
        }
    }
}

}  // namespace
}  // namespace KAD::test
