/*
 * Covers the sprite's XML loading, its size rules, texture acquisition and reference counting, and
 * its pointer hit test. The fixture's texture source counts references, so each acquire, copy and
 * release shows up in textures.references.
 */
#include "GraphicsFixture.h"
#include "engine/graphics/G_SPRITE.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/platform/KS_INPUT.h"

#include <pugixml.hpp>

namespace KAD::test {
namespace {

pugi::xml_node parse(pugi::xml_document& doc, const char* xml) {
    // Each call reloads the shared document, so a node from an earlier call must be used before
    // the next parse.
    EXPECT_TRUE(doc.load_string(xml));
    return doc.first_child();
}

TEST_F(GraphicsTest, SpriteTakesTheTextureSizeUnlessASizeWasGiven) {
    textures.define("img", 64, 32);
    pugi::xml_document doc;
    // A SIZE child fixes the size; without one, acquiring takes the texture's 64 × 32.
    G_SPRITE sized(parse(doc, "<S><FILE>img</FILE><SIZE>10 20</SIZE></S>"));
    G_SPRITE natural(parse(doc, "<S TEXTURE='img'/>"));
    EXPECT_EQ(natural.textureName(), "img");
    sized.acquireTexture();
    natural.acquireTexture();
    EXPECT_EQ(sized.width(), 10.0f);
    EXPECT_EQ(sized.height(), 20.0f);
    EXPECT_EQ(natural.width(), 64.0f);
    EXPECT_EQ(natural.height(), 32.0f);
    EXPECT_EQ(natural.vertices[2].x, 64.0f);
    EXPECT_EQ(natural.vertices[2].y, 32.0f);
}

TEST_F(GraphicsTest, SpriteChildrenApplyInOrder) {
    pugi::xml_document doc;
    // Children are applied in document order, so the later TRANSFORM replaces the position given
    // by POS.
    G_SPRITE sprite(parse(doc, R"(<S>
        <HOT_SPOT>HS_UL</HOT_SPOT><POS>5 6</POS>
        <TRANSFORM>1 2 3 0 0 0 0 0 0 1 1 1</TRANSFORM>
        <SIZE>8 4</SIZE><COLOR>128 255 0 16</COLOR><TEXEL>0.25 0.5 0.75 1</TEXEL></S>)"));
    EXPECT_EQ(sprite.transform->position, glm::vec3(1, 2, 3)) << "TRANSFORM comes after POS";
    EXPECT_EQ(sprite.hotSpot(), HS_UL);
    EXPECT_EQ(sprite.vertices[2].x, 8.0f);
    // The four COLOR numbers pack into the diffuse bytes in the order given: 128, 255, 0, 16
    // becomes 0x80FF0010.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sprite.vertices[i].diffuse, 0x80FF0010u);
    EXPECT_EQ(sprite.vertices[0].u, 0.25f);
    EXPECT_EQ(sprite.vertices[0].v, 0.5f);
    EXPECT_EQ(sprite.vertices[2].u, 0.75f);
    EXPECT_EQ(sprite.vertices[2].v, 1.0f);
    EXPECT_EQ(sprite.vertices[3].u, 0.25f);
}

TEST_F(GraphicsTest, ShortNumberListsLeaveTheSpriteUnchanged) {
    pugi::xml_document doc;
    // Each list is shorter than its element needs, so each one is skipped.
    G_SPRITE sprite(parse(doc, "<S><POS>5</POS><SIZE>3</SIZE><COLOR>1 2 3</COLOR><TEXEL>0 0 1</TEXEL></S>"));
    EXPECT_EQ(sprite.transform->position, glm::vec3(0, 0, 0));
    // −1 is the width when no size has been set.
    EXPECT_EQ(sprite.width(), -1.0f);
    EXPECT_EQ(sprite.vertices[0].diffuse, 0xFFFFFFFFu);
    EXPECT_EQ(sprite.vertices[2].u, 1.0f);
    EXPECT_FALSE(sprite.load(pugi::xml_node()));
}

TEST_F(GraphicsTest, UnknownTextureNameDrawsTheDefaultTexture) {
    // "missing" is not defined in the fixture's texture source, so acquiring finds nothing.
    G_SPRITE sprite("missing");
    sprite.acquireTexture();
    EXPECT_FALSE(sprite.holdsTexture());
    sprite.draw();
    device.flush();
    ASSERT_EQ(device.batches().size(), 1u);
    EXPECT_EQ(device.batches()[0].texture, device.defaultTexture());
    EXPECT_EQ(device.batches()[0].state, kMeshStateDefault);
}

TEST_F(GraphicsTest, TextureReferencesAreGivenBackOnceByReleaseCopyAndDestruction) {
    textures.define("img", 4, 4);
    {
        G_SPRITE a("img");
        a.acquireTexture();
        a.acquireTexture();  // already held: no second reference
        EXPECT_EQ(textures.references, 1);
        // A copy takes its own reference.
        G_SPRITE b(a);
        EXPECT_EQ(textures.references, 2);
        EXPECT_TRUE(b.holdsTexture());
        // Assigning between two holders of the same texture keeps the count at 2.
        b = a;
        EXPECT_EQ(textures.references, 2);
        a.releaseTexture();
        // The second release gives nothing back.
        a.releaseTexture();
        EXPECT_EQ(textures.references, 1);
    }
    // Destroying b at the end of the scope returns the last reference, and the device is left with
    // no textures.
    EXPECT_EQ(textures.references, 0);
    EXPECT_EQ(device.liveTextures(), 0);
}

TEST_F(GraphicsTest, PointerOverUsesTheWorldPositionAndIncludesTheBounds) {
    KS_INPUT input;
    setInputState(&input);
    KS_TRANSFORM3_AUTO parent;
    parent.position = {100, 100, 0};
    G_SPRITE sprite;
    // Size 20 × 10 with a middle hot spot under a parent at 100,100 covers x 90–110 and y 95–105,
    // edges included.
    sprite.setSize(20, 10);
    sprite.setHotSpot(HS_MID);
    sprite.transform->parent = &parent;
    sprite.transform->scale = {5, 5, 1};  // the sprite's own scale is not applied
    const struct {
        int x, y;
        bool over;
    } cases[] = {
        {90, 95, true}, {110, 105, true}, {100, 100, true}, {89, 100, false}, {111, 100, false}, {100, 106, false},
    };
    for (const auto& c : cases) {
        input.mouseX = c.x;
        input.mouseY = c.y;
        EXPECT_EQ(sprite.pointerOver(), c.over) << c.x << "," << c.y;
    }
    // Clears the global input pointer set at the start of the test.
    setInputState(nullptr);
}

}  // namespace
}  // namespace KAD::test
