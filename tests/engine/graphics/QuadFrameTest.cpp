/*
 * Checks the nine-part frame's layout, draw order, texture addressing and copying, then the quad's
 * cell selection, part drawing and drawAt. Each test draws and calls device.flush, so queued quads
 * become recorded batches. It then compares the bounding box of a batch's vertices with the
 * expected rectangle.
 */
#include "GraphicsFixture.h"
#include "engine/graphics/G_FRAME9.h"
#include "engine/graphics/KC_QUAD.h"
#include "engine/graphics/KHotSpot.h"

#include <pugixml.hpp>

#include <algorithm>
#include <tuple>

namespace KAD::test {
namespace {

struct Bounds {
    float left, top, right, bottom;
    bool operator==(const Bounds&) const = default;
};

Bounds boundsOf(const KS_RECORDED_BATCH& batch) {
    // Starts inverted so the first vertex sets all four sides; an empty batch returns these
    // sentinels.
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const KS_VERTEX& v : batch.vertices) {
        b = {std::min(b.left, v.x), std::min(b.top, v.y), std::max(b.right, v.x), std::max(b.bottom, v.y)};
    }
    return b;
}

TEST_F(GraphicsTest, NinePartFrameSurroundsACentredMiddleOfTheTotalSize) {
    // Top edge 6 high, bottom edge 4 high, sides 10 wide.
    const struct {
        const char* name;
        int w, h;
    } pieces[] = {{"ul", 10, 6}, {"up", 2, 6},  {"ur", 10, 6}, {"rt", 10, 2}, {"dr", 10, 4},
                  {"dn", 2, 4},  {"dl", 10, 4}, {"lt", 10, 2}, {"mid", 2, 2}};
    for (const auto& p : pieces) textures.define(p.name, p.w, p.h);
    pugi::xml_document doc;
    doc.load_string(R"(<F ul="ul" up="up" ur="ur" lt="lt" mid="mid" rt="rt" dl="dl" dn="dn" dr="dr"/>)");
    G_FRAME9 frame;
    ASSERT_TRUE(frame.load(doc.first_child()));
    // The middle gets the total minus the border: 100 − 20 = 80 wide and 50 − 10 = 40 high.
    frame.setTotalSize(100, 50);
    frame.layout();
    EXPECT_EQ(frame.borderWidth(), 20.0f);
    EXPECT_EQ(frame.borderHeight(), 10.0f);
    frame.transform.position = {200, 100, 0};
    // At position 200,100 the middle spans 160–240 by 80–120, centred there; the 6-high top and
    // 4-high bottom then make the whole frame run from 74 to 124, so the frame is not centred
    // vertically.
    frame.draw();
    device.flush();
    ASSERT_EQ(device.batches().size(), 9u);
    // In piece order: UL, UP, UR, RIGHT, DR, DOWN, DL, LEFT, MID.
    const Bounds expected[9] = {{150, 74, 160, 80},   {160, 74, 240, 80},   {240, 74, 250, 80},
                                {240, 80, 250, 120},  {240, 120, 250, 124}, {160, 120, 240, 124},
                                {150, 120, 160, 124}, {150, 80, 160, 120},  {160, 80, 240, 120}};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(boundsOf(device.batches()[i]), expected[i]) << "piece " << i;
    // ADDRESS_MASK isolates the texture addressing bits: the middle wraps both ways, the top and
    // bottom edges wrap in u, the sides wrap in v, and the corners clamp.
    const std::uint32_t wrap = RS::ADDRESS_MASK;
    EXPECT_EQ(device.batches()[8].state & wrap, RS::ADDRESS_WRAP_BOTH);
    EXPECT_EQ(device.batches()[1].state & wrap, RS::ADDRESS_WRAP_U);
    EXPECT_EQ(device.batches()[3].state & wrap, RS::ADDRESS_WRAP_V);
    EXPECT_EQ(device.batches()[0].state & wrap, RS::ADDRESS_CLAMP);
}

TEST_F(GraphicsTest, NinePartFrameOfAutomaticSizeIsJustItsBorderAndSkipsMissingPieces) {
    textures.define("c", 8, 8);
    pugi::xml_document doc;
    doc.load_string(R"(<F ul="c" ur="c" dl="c" dr="c" mid=""/>)");
    G_FRAME9 frame;
    frame.load(doc.first_child());
    // No total size is set, so the middle is empty and the frame is only its 16 × 16 border around
    // the origin, from −8 to 8.
    frame.layout();
    frame.draw();
    device.flush();
    ASSERT_EQ(device.batches().size(), 1u) << "four corners of one texture share a batch";
    const Bounds b = boundsOf(device.batches()[0]);
    EXPECT_EQ(b, (Bounds{-8, -8, 8, 8}));
}

TEST_F(GraphicsTest, ACopiedNinePartFrameDrawsAtItsOwnPlace) {
    textures.define("c", 8, 8);
    pugi::xml_document doc;
    doc.load_string(R"(<F ul="c" ur="c" dl="c" dr="c"/>)");
    G_FRAME9 original;
    original.load(doc.first_child());
    original.layout();
    original.transform.position = {100, 100, 0};
    // Copy and assignment each keep their own transform; moving the original afterwards must not
    // move them.
    G_FRAME9 copied(original);
    G_FRAME9 assigned;
    assigned = original;
    copied.transform.position = {300, 50, 0};
    assigned.transform.position = {600, 400, 0};
    original.transform.position = {0, 0, 0};
    for (const auto& [frame, x, y] : {std::tuple{&copied, 300.0f, 50.0f}, std::tuple{&assigned, 600.0f, 400.0f},
                                      std::tuple{&original, 0.0f, 0.0f}}) {
        // Clearing before each draw makes batches()[0] the only batch of that frame.
        device.clearRecord();
        frame->draw();
        device.flush();
        ASSERT_EQ(device.batches().size(), 1u);
        EXPECT_EQ(boundsOf(device.batches()[0]), (Bounds{x - 8, y - 8, x + 8, y + 8}));
    }
}

TEST_F(GraphicsTest, QuadCellsAndPartsMapIntoTheRectangleEvenWhenRotated) {
    // The texture region is u 0.5–1.0 and v 0.25–0.5, not rotated.
    KS_QUAD_TEXTURE desc{device.createBlankTexture(64, 64), 40, 10, 0.5f, 0.25f, 1.0f, 0.5f, false};
    KC_QUAD quad(desc);
    // Four cells across 0.5 of u are 0.125 each, so cell 2 starts at 0.5 + 2 × 0.125 = 0.75; v
    // keeps the full region.
    quad.selectCell(4, 2);
    EXPECT_FLOAT_EQ(quad.vertices[0].u, 0.75f);
    EXPECT_FLOAT_EQ(quad.vertices[1].u, 0.875f);
    EXPECT_FLOAT_EQ(quad.vertices[0].v, 0.25f);
    EXPECT_FLOAT_EQ(quad.vertices[2].v, 0.5f);

    desc.rotated = true;
    quad.setTexture(desc);
    EXPECT_FLOAT_EQ(quad.vertices[0].u, 0.5f);  // TL (uMin, vMax)
    EXPECT_FLOAT_EQ(quad.vertices[0].v, 0.5f);
    EXPECT_FLOAT_EQ(quad.vertices[2].u, 1.0f);  // BR (uMax, vMin)
    EXPECT_FLOAT_EQ(quad.vertices[2].v, 0.25f);
    // When rotated, cells step along v from vMax downward: cell 1 of 4 spans from 0.75 to 0.5 of
    // the v range.
    quad.selectCell(4, 1);
    EXPECT_FLOAT_EQ(quad.vertices[0].v, 0.25f + 0.75f * 0.25f);
    EXPECT_FLOAT_EQ(quad.vertices[1].v, 0.25f + 0.5f * 0.25f);
    quad.selectCell(0, 3);  // a strip of no cells reads as one cell
    EXPECT_FLOAT_EQ(quad.vertices[1].v, 0.25f);

    desc.rotated = false;
    quad.setTexture(desc);
    // Draws a 20 × 5 rectangle at 5,6 showing the region part u 0.5–1.0, v 0–0.5: u = 0.5 + 0.5 ×
    // 0.5 = 0.75 and v = 0.25 + 0.5 × 0.25 = 0.375.
    quad.drawPart(5, 6, 0.5f, 0.0f, 1.0f, 0.5f, 20, 5);
    device.flush();
    const KS_RECORDED_BATCH& part = device.batches().back();
    EXPECT_EQ(boundsOf(part), (Bounds{5, 6, 25, 11}));
    EXPECT_FLOAT_EQ(part.vertices[0].u, 0.75f);
    EXPECT_FLOAT_EQ(part.vertices[2].v, 0.375f);
}

TEST_F(GraphicsTest, QuadDrawAtRestoresItsPlacement) {
    KC_QUAD quad;
    quad.setTexture(device.createBlankTexture(10, 10));
    quad.transform->position = {1, 2, 3};
    quad.transform->scale = {4, 4, 4};
    // A 10 × 10 texture at scale 2 covers 50–70 by 60–80, regardless of the stored position and
    // scale.
    quad.drawAt(50, 60, 0.0f, 2.0f);
    device.flush();
    EXPECT_EQ(boundsOf(device.batches().back()), (Bounds{50, 60, 70, 80}));
    // x and y of the position and the scale come back, but the z components come back as 0 and 1.
    EXPECT_EQ(quad.transform->position, glm::vec3(1, 2, 0));
    EXPECT_EQ(quad.transform->scale, glm::vec3(4, 4, 1));
}

}  // namespace
}  // namespace KAD::test
