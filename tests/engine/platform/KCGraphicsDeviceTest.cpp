/*
 * Drives KCGraphicsDevice on the GlDeviceTest hidden window and checks what reaches the back
 * buffer. It covers result codes of the scene and mode calls, screenshots, channel order,
 * blending, texture addressing, pixel coverage, world and view matrices, letterboxing, depth,
 * fallback textures, release rules and oversized draws. Drawing tests open a scene with beginScene
 * and queue quads with drawQuad. They call flush to hand the queued batch to GL, and only then
 * read pixels, with y counted from the top; endScene closes each scene.
 */
#include "GlDeviceFixture.h"
#include "PngBytes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>

namespace KAD::test {
namespace {

// ARGB words, matching what readPixel returns.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;
// The clear colour a freshly opened device is expected to use.
constexpr std::uint32_t kClear = 0xFF444444;
// Textured, with every filter bit cleared, so the colour checks can expect exact texel values near
// texel borders.
constexpr std::uint32_t kTexturedNearest = (kQuadState | RS::TEXTURED) & ~RS::FILTER_MASK;

using DeviceScene = GlDeviceTest;
using DeviceDrawing = GlDeviceTest;

// Channels within +-2 of each other.
::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected) {
    // Shifts 0, 8 and 16 cover blue, green and red; the alpha byte is not compared.
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > 2)
            return ::testing::AssertionFailure() << std::hex << "pixel 0x" << actual << ", expected 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(DeviceScene, BeginSceneResults) {
    EXPECT_EQ(device_->endScene(), -1);  // nothing open yet
    EXPECT_EQ(device_->beginScene(), 1);
    EXPECT_EQ(device_->beginScene(), -1);  // already open
    EXPECT_EQ(device_->endScene(), 0);
    EXPECT_EQ(device_->endScene(), -1);

    resizeWindow(800, 600);  // the drawable changed behind the device's back
    // The first beginScene after the window changed size reports -110 without opening a scene,
    // since the next call opens one normally.
    EXPECT_EQ(device_->beginScene(), -110);
    EXPECT_EQ(device_->beginScene(), 1);
    EXPECT_EQ(device_->endScene(), 0);

    KCGraphicsDevice closed;
    // A device that was never opened returns 0 from beginScene and -1 from setMode.
    EXPECT_EQ(closed.beginScene(), 0);
    EXPECT_EQ(closed.setMode(1024, 768, false, false, 0, 0), -1);
}

TEST_F(DeviceScene, SetModeResetsOnlyOnChange) {
    // 0 means nothing changed, 1 that the desktop size changed, and -1 a zero logical width.
    EXPECT_EQ(device_->setMode(1024, 768, false, false, 0, 0), 0);
    EXPECT_EQ(device_->setMode(1024, 768, false, false, 1280, 720), 1);
    EXPECT_EQ(device_->setMode(1024, 768, false, false, 1280, 720), 0);
    EXPECT_EQ(device_->setMode(0, 768, false, false, 1280, 720), -1);
}

TEST_F(DeviceScene, OpeningTwiceOrWithoutWindowFails) {
    // A second open on the same device fails, as does an open with no window.
    EXPECT_LT(device_->open(window_, 0.1f), 0);
    KCGraphicsDevice other;
    EXPECT_LT(other.open(nullptr, 0.1f), 0);
}

TEST_F(DeviceScene, ClearsToTheClearColour) {
    ASSERT_EQ(device_->beginScene(), 1);
    EXPECT_EQ(pixel(0, 0), kClear);
    device_->endScene();
    // The new colour is expected at the next beginScene's clear.
    device_->setClearColor(0xFF102030);
    ASSERT_EQ(device_->beginScene(), 1);
    EXPECT_EQ(pixel(1023, 767), 0xFF102030u);
    device_->endScene();
}

TEST_F(DeviceScene, ScreenshotWritesTheLastFrameTopDown) {
    const std::string path = ::testing::TempDir() + "device_shot.png";
    EXPECT_EQ(device_->saveScreenshot(path), -1);  // no frame yet
    ASSERT_EQ(device_->beginScene(), 1);
    device_->endScene();
    EXPECT_EQ(device_->saveScreenshot(path), -1);  // frames are not copied unless asked for
    device_->keepLastFrame();
    ASSERT_EQ(device_->beginScene(), 1);
    drawQuad(makeQuad(0, 0, 10, 10, kRed));
    device_->endScene();
    ASSERT_EQ(device_->saveScreenshot(path), 1);
    // A path whose folder does not exist gives -108.
    EXPECT_EQ(device_->saveScreenshot("/no/such/folder/shot.png"), -108);

    KCGraphicsDevice reader;  // only for decoding the file back
    // The reader is never opened, yet createTexture still decodes the file into a texture of the
    // saved size.
    KS_TEXTURE* shot = reader.createTexture(path);
    ASSERT_NE(shot, reader.defaultTexture());
    EXPECT_EQ(shot->width, 1024);
    EXPECT_EQ(shot->height, 768);
    ASSERT_EQ(device_->beginScene(), 1);
    // Draws the saved shot at full size over the screen so its pixels can be read back.
    drawQuad(makeQuad(0, 0, 1024, 768, kWhite), kTexturedNearest, device_->createTexture(path));
    device_->flush();
    EXPECT_EQ(pixel(5, 5), kRed);  // the top-left corner stayed top-left
    EXPECT_EQ(pixel(15, 15), kClear);
    device_->endScene();
}

TEST_F(DeviceDrawing, ColourChannelsKeepTheirPlace) {
    const std::uint32_t texels[] = {kRed, kBlue};
    KS_TEXTURE* written = device_->createBlankTexture(2, 1);
    device_->writeTexture(written, texels);
    // The same two texels decoded from a PNG, to compare with the order writeTexture gives.
    KS_TEXTURE* loaded = device_->createTexture(pngOf(2, 1, {kRed, kBlue}).data(), pngOf(2, 1, {kRed, kBlue}).size());
    ASSERT_NE(loaded, device_->defaultTexture());

    ASSERT_EQ(device_->beginScene(), 1);
    drawQuad(makeQuad(100, 100, 50, 50, kRed));
    drawQuad(makeQuad(200, 100, 50, 50, kBlue));
    drawQuad(makeQuad(300, 100, 50, 50, kWhite), kTexturedNearest, written);
    drawQuad(makeQuad(400, 100, 50, 50, kWhite), kTexturedNearest, loaded);
    device_->flush();
    EXPECT_EQ(pixel(120, 120), kRed);
    EXPECT_EQ(pixel(220, 120), kBlue);
    // Two texels are stretched over 50 pixels, so 310 lies in the first and 340 in the second.
    EXPECT_EQ(pixel(310, 120), kRed);
    EXPECT_EQ(pixel(340, 120), kBlue);
    EXPECT_EQ(pixel(410, 120), kRed);
    EXPECT_EQ(pixel(440, 120), kBlue);
    device_->endScene();
}

TEST_F(DeviceDrawing, BlendModes) {
    struct Case {
        std::uint32_t blend;
        std::uint32_t expected;
    } cases[] = {
        {RS::BLEND_ALPHA, 0xFF901010},                       // 0x20 * (1 - a) + 0xFF * a, a = 128/255
        {RS::BLEND_ALPHA | RS::BLEND_ADDITIVE, 0xFFA02020},  // 0x20 + 0xFF * a
        {RS::BLEND_OFF | RS::BLEND_ALPHA, 0xFFFF0000},       // bit 0 wins
    };
    // With a = 0x80/255, about 0.502, alpha blending gives red 0x20*0.498 + 0xFF*0.502, about
    // 0x90, and green and blue about 0x10. Additive blending gives 0x20 + 0x80 = 0xA0 in red and
    // leaves 0x20 elsewhere. near allows for rounding.
    for (const Case& c : cases) {
        ASSERT_EQ(device_->beginScene(), 1);
        // An opaque dark grey base, drawn with blending off, under each case.
        drawQuad(makeQuad(0, 0, 64, 64, 0xFF202020), kQuadState | RS::BLEND_OFF);
        // Swaps the alpha bit for the case's blend bits, keeping the rest of the quad state.
        drawQuad(makeQuad(0, 0, 64, 64, 0x80FF0000), (kQuadState & ~RS::BLEND_ALPHA) | c.blend);
        device_->flush();
        EXPECT_TRUE(near(pixel(32, 32), c.expected)) << "blend bits " << c.blend;
        device_->endScene();
    }
}

TEST_F(DeviceDrawing, ClampAndWrapAddressing) {
    // 2 x 2 texture; the quad maps uv 0..2, and (60, 60) of 100 x 100 samples uv (1.2, 1.2).
    const std::uint32_t texels[] = {kRed, kGreen, kBlue, kWhite};
    KS_TEXTURE* texture = device_->createBlankTexture(2, 2);
    device_->writeTexture(texture, texels);
    // Texels run red, green on the first row and blue, white on the second. uv 1.2 covers texel
    // index 2.4: clamped, that is the last column and row; wrapped, it is 0.2, the first. Bit 0 of
    // the address wraps u and bit 1 wraps v, as the expected order shows.
    const std::uint32_t expected[4] = {kWhite, kBlue, kGreen, kRed};  // clamp, wrap u, wrap v, wrap both
    for (std::uint32_t address = 0; address < 4; ++address) {
        ASSERT_EQ(device_->beginScene(), 1);
        drawQuad(makeQuad(0, 0, 100, 100, kWhite, 2.0f, 2.0f), kTexturedNearest | (address << RS::ADDRESS_SHIFT),
                 texture);
        device_->flush();
        EXPECT_EQ(pixel(60, 60), expected[address]) << "addressing " << address;
        // (10,10) samples uv 0.2, which is inside the first texel in every mode.
        EXPECT_EQ(pixel(10, 10), kRed);
        device_->endScene();
    }
}

TEST_F(DeviceDrawing, QuadsLandOnExactPixels) {
    struct Box {
        int x, y, w, h;
    } boxes[] = {{0, 0, 3, 3}, {10, 20, 30, 40}, {511, 383, 2, 2}, {1000, 740, 24, 28}};
    // Boxes at the origin, around the centre and against the bottom-right corner; each is checked
    // at its first and last pixel and at the neighbours just outside.
    ASSERT_EQ(device_->beginScene(), 1);
    for (const Box& b : boxes)
        drawQuad(makeQuad(static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w),
                          static_cast<float>(b.h), kWhite));
    device_->flush();
    for (const Box& b : boxes) {
        const int right = b.x + b.w - 1, bottom = b.y + b.h - 1;
        EXPECT_EQ(pixel(b.x, b.y), kWhite) << b.x << "," << b.y;
        EXPECT_EQ(pixel(right, bottom), kWhite) << right << "," << bottom;
        // Neighbours that would fall off the 1024 x 768 buffer are not checked.
        if (b.x > 0) {
            EXPECT_EQ(pixel(b.x - 1, b.y), kClear) << b.x << "," << b.y;
        }
        if (b.y > 0) {
            EXPECT_EQ(pixel(b.x, b.y - 1), kClear) << b.x << "," << b.y;
        }
        if (right < 1023) {
            EXPECT_EQ(pixel(right + 1, bottom), kClear) << right << "," << bottom;
        }
        if (bottom < 767) {
            EXPECT_EQ(pixel(right, bottom + 1), kClear) << right << "," << bottom;
        }
    }
    device_->endScene();
}

TEST_F(DeviceDrawing, WorldMatrixTurnsClockwiseAboutThePivot) {
    // A 100 x 20 bar, red left half and blue right half, pivot at its centre,
    // placed at (300, 300) and turned a quarter: the red half points up.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), glm::vec3(300, 300, 0)) *
                            glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), glm::vec3(0, 0, 1)) *
                            glm::translate(glm::mat4(1.0f), glm::vec3(-50, -10, 0));
    ASSERT_EQ(device_->beginScene(), 1);
    // Applied right to left, the pivot moves to the origin, the bar turns a quarter about z, and
    // the result moves to (300,300). With y pointing down, the positive angle sends the red half's
    // centre (-25,0) to (0,-25), above the pivot.
    device_->setWorld(world);
    drawQuad(makeQuad(0, 0, 50, 20, kRed));
    drawQuad(makeQuad(50, 0, 50, 20, kBlue));
    // Reset before flush, so the queued quads are expected to keep the world matrix that was in
    // force when they were drawn.
    device_->setWorld(glm::mat4(1.0f));
    device_->flush();
    EXPECT_EQ(pixel(300, 270), kRed);
    EXPECT_EQ(pixel(300, 330), kBlue);
    EXPECT_EQ(pixel(340, 300), kClear);  // where the unturned bar would be
    device_->endScene();
}

TEST_F(DeviceDrawing, LetterboxOnAWiderDesktop) {
    // At 1280 x 720 the 1024 x 768 picture scales by 720/768 = 0.9375 to 960 wide, leaving
    // 160-pixel bars. It covers x 160 to 1119, and 16 logical pixels become 15, so the blue quad
    // ends at 174.
    openOn(1280, 720);
    ASSERT_EQ(device_->setMode(1024, 768, true, true, 1280, 720), 1);
    ASSERT_EQ(device_->beginScene(), 1);
    drawQuad(makeQuad(0, 0, 1024, 768, kRed));
    drawQuad(makeQuad(0, 0, 16, 16, kBlue));  // 15 x 15 back-buffer pixels at (160, 0)
    device_->flush();
    EXPECT_EQ(pixel(159, 360), kClear);
    EXPECT_EQ(pixel(160, 0), kBlue);
    EXPECT_EQ(pixel(174, 14), kBlue);
    EXPECT_EQ(pixel(176, 16), kRed);
    EXPECT_EQ(pixel(1119, 719), kRed);
    EXPECT_EQ(pixel(1120, 360), kClear);
    device_->endScene();
}

TEST_F(DeviceDrawing, ViewsFollowTheScreenViewBit) {
    // SECOND is the screen view shifted 100 pixels right; the quad without SCREEN_VIEW is expected
    // to use it.
    device_->setView(KE_VIEW::SECOND, glm::translate(device_->view(KE_VIEW::SCREEN), glm::vec3(100.0f, 0.0f, 0.0f)));
    ASSERT_EQ(device_->beginScene(), 1);
    drawQuad(makeQuad(0, 0, 10, 10, kRed));
    drawQuad(makeQuad(0, 0, 10, 10, kBlue), kQuadState & ~RS::SCREEN_VIEW);
    device_->flush();
    EXPECT_EQ(pixel(5, 5), kRed);
    EXPECT_EQ(pixel(105, 5), kBlue);
    device_->endScene();
}

TEST_F(DeviceDrawing, DepthTestKeepsTheNearerQuad) {
    ASSERT_EQ(device_->beginScene(), 1);
    KS_QUAD nearer = makeQuad(0, 0, 20, 20, kRed);
    for (KS_VERTEX& v : nearer.v) v.z = 10.0f;  // a larger z is nearer the viewer
    drawQuad(nearer, kQuadState | RS::DEPTH_TEST);
    // Drawn later at depth 0 over the red quad, this one is expected to lose; the one at x 30 has
    // nothing in front of it and shows.
    drawQuad(makeQuad(0, 0, 20, 20, kBlue), kQuadState | RS::DEPTH_TEST);
    drawQuad(makeQuad(30, 0, 20, 20, kBlue), kQuadState | RS::DEPTH_TEST);
    device_->flush();
    EXPECT_EQ(pixel(10, 10), kRed);
    EXPECT_EQ(pixel(40, 10), kBlue);
    device_->endScene();
}

TEST_F(DeviceDrawing, BrokenImagesDrawTheDefaultTexture) {
    // Bytes too short to be a valid image.
    const std::uint8_t garbage[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    std::vector<std::uint8_t> truncated = pngOf(4, 4, std::vector<std::uint32_t>(16, kRed));
    truncated.resize(truncated.size() / 2);
    // Bad bytes, half an image, no data, a missing file and a zero width all give back the default
    // texture.
    KS_TEXTURE* fallbacks[] = {
        device_->createTexture(garbage, sizeof garbage),
        device_->createTexture(truncated.data(), truncated.size()),
        device_->createTexture(nullptr, 0),
        device_->createTexture(std::string(KAD_TEST_DATA_DIR) + "/no such image.png"),
        device_->createBlankTexture(0, 4),
    };
    ASSERT_EQ(device_->beginScene(), 1);
    for (KS_TEXTURE* texture : fallbacks) {
        EXPECT_EQ(texture, device_->defaultTexture());
        drawQuad(makeQuad(0, 0, 16, 16, kGreen), kTexturedNearest, texture);
        device_->flush();
        EXPECT_EQ(pixel(8, 8), kGreen);  // opaque white times the vertex colour
    }
    device_->endScene();
    EXPECT_EQ(device_->defaultTexture()->width, 16);
    EXPECT_EQ(device_->defaultTexture()->height, 16);
}

TEST_F(DeviceDrawing, ReleaseRules) {
    const std::uint32_t red = kRed;
    KS_TEXTURE* texture = device_->createBlankTexture(1, 1);
    device_->writeTexture(texture, &red);
    // Neither a null pointer nor the default texture can be released; both give -1.
    EXPECT_EQ(device_->releaseTexture(nullptr), -1);
    EXPECT_EQ(device_->releaseTexture(device_->defaultTexture()), -1);

    // Released while its quad waits in the open batch: the quad still shows it.
    ASSERT_EQ(device_->beginScene(), 1);
    drawQuad(makeQuad(0, 0, 10, 10, kWhite), kTexturedNearest, texture);
    // Release reports 1 at once, even though the open batch still refers to the texture.
    EXPECT_EQ(device_->releaseTexture(texture), 1);
    device_->flush();
    EXPECT_EQ(pixel(5, 5), kRed);
    device_->endScene();

    // The default texture is never changed by a write.
    const std::uint32_t black = 0xFF000000;
    device_->writeTexture(device_->defaultTexture(), &black);
    ASSERT_EQ(device_->beginScene(), 1);
    drawQuad(makeQuad(0, 0, 10, 10, kWhite), kTexturedNearest, device_->defaultTexture());
    device_->flush();
    EXPECT_EQ(pixel(5, 5), kWhite);
    device_->endScene();
}

TEST_F(DeviceDrawing, DrawLargerThanTheBuffersIsSplit) {
    // 60 x 50 quads of 10 x 10 in one draw: 12000 vertices, 18000 indices.
    std::vector<KS_VERTEX> vertices;
    std::vector<std::uint16_t> indices;
    for (int row = 0; row < 50; ++row) {
        for (int column = 0; column < 60; ++column) {
            // Colours alternate by row plus column: even sums are blue, odd sums red.
            const KS_QUAD q = makeQuad(column * 10.0f, row * 10.0f, 10, 10, (row + column) % 2 ? kRed : kBlue);
            // The largest base is 11996, well within a 16-bit index.
            const auto base = static_cast<std::uint16_t>(vertices.size());
            vertices.insert(vertices.end(), q.v, q.v + 4);
            for (const std::uint16_t i : KS_QUAD::kIndices) indices.push_back(static_cast<std::uint16_t>(base + i));
        }
    }
    ASSERT_EQ(device_->beginScene(), 1);
    device_->draw(kQuadState, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                  static_cast<int>(indices.size()));
    device_->flush();
    EXPECT_EQ(pixel(5, 5), kBlue);
    EXPECT_EQ(pixel(15, 5), kRed);
    // (595,495) is column 59, row 49, sum 108, so blue; (585,495) is column 58, sum 107, so red; x
    // 605 lies past the 600-pixel-wide grid.
    EXPECT_EQ(pixel(595, 495), kBlue);
    EXPECT_EQ(pixel(585, 495), kRed);
    EXPECT_EQ(pixel(605, 495), kClear);
    device_->endScene();
}

TEST_F(DeviceDrawing, PointChainsDrawInRunsThroughTheRing) {
    // 5000 points: more than one run of 512 and more than the 4096-point ring.
    std::vector<KS_POINT_NODE> nodes(5000);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // 100 points per row, 10 pixels apart and centred 5 pixels into each cell, each of size 4;
        // odd indices are red.
        nodes[i].point = KS_POINT_VERTEX{static_cast<float>(i % 100) * 10 + 5, static_cast<float>(i / 100) * 10 + 5, 0,
                                         4, i % 2 ? kRed : kGreen};
        nodes[i].next = i + 1 < nodes.size() ? &nodes[i + 1] : nullptr;
    }
    ASSERT_EQ(device_->beginScene(), 1);
    device_->drawPoints(RS::BLEND_OFF | RS::PRIM_POINT_SPRITES | RS::SCREEN_VIEW, nullptr, nodes.data());
    // Pixels are read without flush, so drawPoints is expected to have drawn every run before it
    // returns. (995,495) is point 4999, the last one, which is odd and so red.
    EXPECT_EQ(pixel(5, 5), kGreen);
    EXPECT_EQ(pixel(15, 5), kRed);
    EXPECT_EQ(pixel(995, 495), kRed);
    EXPECT_EQ(pixel(10, 10), kClear);  // between points of size 4
    device_->endScene();
}

}  // namespace
}  // namespace KAD::test
