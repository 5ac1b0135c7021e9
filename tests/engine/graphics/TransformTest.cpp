/*
 * Checks how transforms compose through parent links, how a sprite's pivot, scale and clockwise
 * rotation place its drawn corners, how hot spot codes and names set the pivot, and how the
 * twelve-number text form and the TRANSFORM element are read.
 */
#include "GraphicsFixture.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/graphics/G_SPRITE.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/graphics/KTransformXml.h"

#include <glm/gtc/constants.hpp>
#include <pugixml.hpp>

namespace KAD::test {
namespace {

glm::vec2 drawnCorner(const KCRecordingDevice& device, int corner) {
    // at throws rather than reading past the end of a batch with fewer vertices.
    const KS_VERTEX& v = device.batches().back().vertices.at(static_cast<std::size_t>(corner));
    return {v.x, v.y};
}

TEST(TransformTest, ChildUnderScaledTurnedParentLandsWhereTheParentCarriesIt) {
    KS_TRANSFORM3_AUTO parent;
    parent.position = {100, 100, 0};
    parent.scale = {2, 2, 1};
    parent.rotation.z = glm::half_pi<float>();
    KS_TRANSFORM3_AUTO child;
    child.position = {10, 0, 0};
    child.scale = {0.5f, 3, 1};
    child.rotation.z = 0.25f;
    child.parent = &parent;

    // The child offset 10,0 is scaled by 2 to 20,0, turned a quarter to 0,20 and added to 100,100.
    // Scales multiply per axis (2 × 0.5 and 2 × 3), and rotations add.
    const KS_TRANSFORM3_AUTO world = worldTransform(child);
    EXPECT_NEAR(world.position.x, 100.0f, 1e-4);
    EXPECT_NEAR(world.position.y, 120.0f, 1e-4);
    EXPECT_FLOAT_EQ(world.scale.x, 1.0f);
    EXPECT_FLOAT_EQ(world.scale.y, 6.0f);
    EXPECT_FLOAT_EQ(world.rotation.z, 0.25f + glm::half_pi<float>());
    EXPECT_EQ(world.parent, &parent);  // the copy keeps its link; only values compose
}

TEST(TransformTest, ChainOfThreeComposesFromTheRoot) {
    KS_TRANSFORM3_AUTO root, middle, leaf;
    root.position = {50, 0, 0};
    root.scale = {2, 2, 1};
    middle.position = {10, 10, 0};
    middle.parent = &root;
    leaf.position = {1, 2, 0};
    leaf.parent = &middle;
    // Offsets add up from the leaf and are scaled by the root: 50 + 2 × (10 + 1) = 72 and 0 + 2 ×
    // (10 + 2) = 24.
    const KS_TRANSFORM3_AUTO world = worldTransform(leaf);
    EXPECT_FLOAT_EQ(world.position.x, 50 + 2 * (10 + 1));
    EXPECT_FLOAT_EQ(world.position.y, 0 + 2 * (10 + 2));
    EXPECT_FLOAT_EQ(world.scale.x, 2.0f);
}

TEST_F(GraphicsTest, SpriteDrawPlacesPivotAtPositionThenScalesAndTurnsClockwise) {
    textures.define("t", 20, 10);
    G_SPRITE sprite("t");
    sprite.acquireTexture();
    sprite.transform->position = {100, 50, 0};
    sprite.draw();
    device.flush();
    // HS_MID: the middle of the 20 x 10 quad sits at the position.
    EXPECT_EQ(drawnCorner(device, 0), glm::vec2(90, 45));
    EXPECT_EQ(drawnCorner(device, 2), glm::vec2(110, 55));

    sprite.setHotSpot(HS_UL);
    sprite.transform->scale = {2, 3, 1};
    sprite.transform->rotation.z = glm::half_pi<float>();
    sprite.draw();
    device.flush();
    // The top-right corner (20, 0) scaled to (40, 0) turns a quarter clockwise
    // on a y-down screen: it ends below the position.
    const glm::vec2 tr = drawnCorner(device, 1);
    // With the upper-left hot spot the pivot is 0,0: (20,0) scaled to (40,0) turns to (0,40), plus
    // the position 100,50.
    EXPECT_NEAR(tr.x, 100.0f, 1e-3);
    EXPECT_NEAR(tr.y, 90.0f, 1e-3);
}

TEST_F(GraphicsTest, HotSpotCodesPlaceTheirPointOfTheQuadWithOffsets) {
    textures.define("t", 20, 10);
    G_SPRITE sprite("t");
    sprite.acquireTexture();
    // Codes 0–8 walk the 3 × 3 grid of points on the 20 × 10 quad row by row, starting at the top
    // left.
    const glm::vec2 expected[9] = {{0, 0}, {10, 0}, {20, 0}, {0, 5}, {10, 5}, {20, 5}, {0, 10}, {10, 10}, {20, 10}};
    for (int code = 0; code < 9; ++code) {
        sprite.setHotSpot(code, 1.0f, -2.0f);
        EXPECT_EQ(glm::vec2(sprite.transform->pivot), expected[code] + glm::vec2(1, -2)) << "code " << code;
    }
    // The pivot stays at its value from code 8: (20,10) + (1,−2) = (21,8).
    sprite.setHotSpot(9);
    EXPECT_EQ(glm::vec2(sprite.transform->pivot), glm::vec2(21, 8)) << "codes past 8 leave the pivot";

    EXPECT_EQ(hotSpotFromName("HS_DR"), HS_DR);
    // Names match case-sensitively, and an unknown name falls back to HS_MID.
    EXPECT_EQ(hotSpotFromName("hs_dr"), HS_MID);
    EXPECT_EQ(hotSpotFromName("HS_NOWHERE"), HS_MID);
}

TEST(TransformTest, TextFormNeedsTwelveNumbersAndAutoPlacesOnTheScreen) {
    KS_TRANSFORM3_AUTO t;
    t.position = {7, 7, 7};
    // Eleven numbers are rejected and leave t unchanged.
    EXPECT_FALSE(readTransformText("1 2 3 4 5 6 7 8 9 10 11", t));
    EXPECT_EQ(t.position, glm::vec3(7, 7, 7));

    pugi::xml_document doc;
    // Twelve numbers in the order position, pivot, rotation, scale; the thirteenth is ignored, and
    // auto_x and auto_y replace x and y with those fractions of the screen size.
    doc.load_string(R"(<TRANSFORM auto_x="0.5" auto_y="0.25">1 2 3 4 5 6 0 0 0.5 2 2 1 99</TRANSFORM>)");
    ASSERT_TRUE(readTransformElement(doc.first_child(), t));
    const KS_ENGINE& screen = engineState();
    EXPECT_EQ(t.position, glm::vec3(screen.width * 0.5f, screen.height * 0.25f, 3));
    EXPECT_EQ(t.pivot, glm::vec3(4, 5, 6));
    EXPECT_EQ(t.rotation, glm::vec3(0, 0, 0.5f));
    EXPECT_EQ(t.scale, glm::vec3(2, 2, 1));
}

}  // namespace
}  // namespace KAD::test
