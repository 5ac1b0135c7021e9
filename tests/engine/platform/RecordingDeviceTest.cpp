/*
 * Tests the recording device, which keeps its batches, point runs and texture pixels for
 * inspection. The cases cover batch breaks on texture and state, world-transformed vertices,
 * splitting a draw larger than the buffers into whole triangles, and point chains in runs of at
 * most 512 in chain order. They also cover breaks caused by view changes and by writing or
 * releasing a texture of the open batch, and texture creation, read-back and release counts.
 */
#include "engine/platform/KCRecordingDevice.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace KAD::test {
namespace {

constexpr std::uint32_t kQuads = RS::BLEND_ALPHA | RS::FILTER_BEST | RS::TEXTURED | RS::PRIM_TRIANGLES;
constexpr std::uint32_t kSprites =
    RS::BLEND_ALPHA | RS::BLEND_ADDITIVE | RS::FILTER_POINT | RS::TEXTURED | RS::PRIM_POINT_SPRITES;

// Quad q has its corners at x = q and y = 0..3, and its indices are offset by 4q. Any recorded
// vertex's source can therefore be told from its coordinates.
std::vector<KS_VERTEX> quadStrip(int quads, std::vector<std::uint16_t>& indices) {
    std::vector<KS_VERTEX> vertices;
    for (int q = 0; q < quads; ++q) {
        for (int c = 0; c < 4; ++c) {
            KS_VERTEX v;
            v.x = static_cast<float>(q);
            v.y = static_cast<float>(c);
            vertices.push_back(v);
        }
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(q * 4 + k));
    }
    return vertices;
}

TEST(RecordingDeviceTest, BatchesBreakOnStateAndTextureAndCarryWorldVertices) {
    KCRecordingDevice device;
    KS_TEXTURE* a = device.createBlankTexture(4, 4);
    KS_TEXTURE* b = device.createBlankTexture(4, 4);
    std::vector<std::uint16_t> indices;
    const std::vector<KS_VERTEX> quad = quadStrip(1, indices);
    device.setWorld(glm::translate(glm::mat4(1.0f), glm::vec3(10, 20, 0)));
    device.draw(kQuads, a, quad.data(), 4, indices.data(), 6);
    device.draw(kQuads, a, quad.data(), 4, indices.data(), 6);
    device.draw(kQuads, b, quad.data(), 4, indices.data(), 6);
    // The added MARK_8 bit changes a state group, so the fourth draw opens a third batch.
    // drawCalls still counts all four draws.
    device.draw(kQuads | RS::MARK_8, b, quad.data(), 4, indices.data(), 6);
    device.flush();
    ASSERT_EQ(device.batches().size(), 3u);
    const KS_RECORDED_BATCH& first = device.batches()[0];
    EXPECT_EQ(first.vertices.size(), 8u);
    EXPECT_EQ(first.indices, (std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    // Vertex 3 at (0,3) is moved by the world translation to (10,23).
    EXPECT_EQ(first.vertices[3].x, 10.0f);
    EXPECT_EQ(first.vertices[3].y, 23.0f);
    EXPECT_EQ(device.drawCalls(), 4);
}

TEST(RecordingDeviceTest, ADrawLargerThanTheBuffersIsSplitIntoWholeTriangles) {
    KCRecordingDevice device;
    std::vector<std::uint16_t> indices;
    const int quads = 5000;  // 20000 vertices, 30000 indices
    std::vector<KS_VERTEX> vertices = quadStrip(quads, indices);
    // Indices are 16-bit: the strip refers to its first 16384 vertices only.
    for (std::uint16_t& i : indices) i = static_cast<std::uint16_t>(i % 16384);
    device.draw(kQuads, nullptr, vertices.data(), 16384, indices.data(), static_cast<int>(indices.size()));
    device.flush();
    ASSERT_GE(device.batches().size(), 2u);
    std::size_t total = 0;
    for (const KS_RECORDED_BATCH& batch : device.batches()) {
        EXPECT_LE(batch.vertices.size(), static_cast<std::size_t>(KCVertexBatcher::kMaxVertices));
        EXPECT_LE(batch.indices.size(), static_cast<std::size_t>(KCVertexBatcher::kMaxIndices));
        // A batch must hold whole triangles only.
        EXPECT_EQ(batch.indices.size() % 3, 0u);
        for (std::uint16_t i : batch.indices) ASSERT_LT(i, batch.vertices.size());
        total += batch.indices.size();
    }
    EXPECT_EQ(total, indices.size());
    // The first triangle of the second batch is the triangle that followed the
    // last one of the first batch.
    const std::size_t firstCount = device.batches()[0].indices.size();
    const KS_RECORDED_BATCH& second = device.batches()[1];
    // The second batch numbers its vertices afresh, so the triangles are compared by coordinates
    // rather than by index.
    EXPECT_EQ(second.vertices[second.indices[0]].x, vertices[indices[firstCount]].x);
    EXPECT_EQ(second.vertices[second.indices[0]].y, vertices[indices[firstCount]].y);
}

TEST(RecordingDeviceTest, PointChainsAreDrawnInRunsOfAtMost512InChainOrder) {
    KCRecordingDevice device;
    std::vector<KS_POINT_NODE> chain(1300);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        chain[i].point.x = static_cast<float>(i);
        chain[i].next = i + 1 < chain.size() ? &chain[i + 1] : nullptr;
    }
    device.drawPoints(kSprites, nullptr, chain.data());
    ASSERT_EQ(device.pointRuns().size(), 3u);
    EXPECT_EQ(device.pointRuns()[0].points.size(), 512u);
    // 1300 points make runs of 512, 512 and 276, the last ending with the final node.
    EXPECT_EQ(device.pointRuns()[2].points.size(), 276u);
    EXPECT_EQ(device.pointRuns()[2].points.back().x, 1299.0f);
    // A null chain adds no run.
    device.drawPoints(kSprites, nullptr, nullptr);
    EXPECT_EQ(device.pointRuns().size(), 3u);
}

// What ends a batch on the OpenGL device ends one here: a view change, and a
// texture of the open batch being written or released.
TEST(RecordingDeviceTest, ViewChangesAndTextureChangesSendTheOpenBatchFirst) {
    KCRecordingDevice device;
    KS_TEXTURE* texture = device.createBlankTexture(2, 2);
    std::vector<std::uint16_t> indices;
    const std::vector<KS_VERTEX> quad = quadStrip(1, indices);
    const std::uint32_t pixels[4] = {};
    device.draw(kQuads, texture, quad.data(), 4, indices.data(), 6);
    // The view change sends the first batch, and the texture write sends the second. The third
    // batch stays open.
    device.setView(KE_VIEW::SECOND, glm::mat4(2.0f));
    device.draw(kQuads, texture, quad.data(), 4, indices.data(), 6);
    device.writeTexture(texture, pixels);
    device.draw(kQuads, texture, quad.data(), 4, indices.data(), 6);
    EXPECT_EQ(device.batches().size(), 2u);
    EXPECT_EQ(device.releaseTexture(texture), 1);
    // Releasing the texture used by the open batch sends that batch before the texture goes.
    ASSERT_EQ(device.batches().size(), 3u);
    for (const KS_RECORDED_BATCH& batch : device.batches()) EXPECT_EQ(batch.vertices.size(), 4u);
    device.flush();
    // Nothing is open any more, so flush adds no batch.
    EXPECT_EQ(device.batches().size(), 3u);
}

TEST(RecordingDeviceTest, TexturesAreMeasuredAndTheDefaultIsNeverReleased) {
    KCRecordingDevice device;
    // A missing file and unreadable bytes both give the default texture rather than null.
    EXPECT_EQ(device.createTexture("/no/such/file.png"), device.defaultTexture());
    const char junk[] = "not an image";
    EXPECT_EQ(device.createTexture(junk, sizeof junk), device.defaultTexture());
    // The default texture and null are both refused with -1.
    EXPECT_EQ(device.releaseTexture(device.defaultTexture()), -1);
    EXPECT_EQ(device.releaseTexture(nullptr), -1);
    KS_TEXTURE* blank = device.createBlankTexture(2, 1);
    const std::uint32_t pixels[2] = {0xFF00FF00u, 0x80FFFFFFu};
    device.writeTexture(blank, pixels);
    // Pixels read back as the same ARGB words that were written.
    EXPECT_EQ(device.pixels(blank), (std::vector<std::uint32_t>{0xFF00FF00u, 0x80FFFFFFu}));
    // Only the blank texture counts: the default texture and the failed creations do not.
    EXPECT_EQ(device.liveTextures(), 1);
    EXPECT_EQ(device.releaseTexture(blank), 1);
    EXPECT_EQ(device.liveTextures(), 0);
}

}  // namespace
}  // namespace KAD::test
