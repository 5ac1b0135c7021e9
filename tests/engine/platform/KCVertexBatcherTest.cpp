/*
 * Tests the vertex batcher through a sink that copies every batch and point run it receives. Draws
 * whose state groups and texture match are merged into one batch, with their indices shifted by
 * the vertices already there. A change of any group or of the texture, a full buffer, a flush or a
 * point draw sends the open batch first. Oversized draws are split into pieces that fit the
 * buffers and keep their order, bad draws are skipped without disturbing the open batch, and point
 * chains are transformed and sent in runs.
 */
#include "engine/platform/KCVertexBatcher.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace KAD {
namespace {

// Keeps a copy of everything flushed.
struct RecordingSink : KIBatchSink {
    struct Batch {
        std::uint32_t state;
        KS_TEXTURE* texture;
        std::vector<KS_VERTEX> vertices;
        std::vector<std::uint16_t> indices;
    };
    std::vector<Batch> batches;
    std::vector<KS_POINT_RUN> runs;
    std::vector<KS_POINT_VERTEX> points;

    // Copies the arrays so that later checks do not depend on the batcher's buffers after the call
    // returns.
    void drawBatch(const KS_BATCH& b) override {
        batches.push_back(
            {b.state, b.texture, {b.vertices, b.vertices + b.vertexCount}, {b.indices, b.indices + b.indexCount}});
    }
    void drawPointRun(const KS_POINT_RUN& run) override {
        runs.push_back(run);
        points.insert(points.end(), run.points, run.points + run.count);
    }
};

constexpr std::uint32_t kState = RS::BLEND_ALPHA | RS::TEXTURED | RS::PRIM_TRIANGLES | RS::SCREEN_VIEW;
constexpr std::uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
const glm::mat4 kIdentity(1.0f);

std::vector<KS_VERTEX> quad(float x) {
    std::vector<KS_VERTEX> v(4);
    // The corners go (x,0), (x+1,0), (x+1,1), (x,1), so the indices 0,1,2 and 0,2,3 cover a unit
    // square starting at x.
    v[0].x = x, v[1].x = x + 1, v[2].x = x + 1, v[3].x = x;
    v[2].y = v[3].y = 1;
    return v;
}

class Batcher : public ::testing::Test {
protected:
    void SetUp() override { batcher.setSink(&sink); }
    void drawQuad(std::uint32_t state, KS_TEXTURE* texture, float x = 0) {
        const auto v = quad(x);
        batcher.draw(state, texture, kIdentity, v.data(), 4, kQuadIndices, 6);
    }
    RecordingSink sink;
    KCVertexBatcher batcher;
    KS_TEXTURE a, b;
};

TEST_F(Batcher, SameStateAndTextureShareOneBatchWithOffsetIndices) {
    drawQuad(kState, &a, 0);
    drawQuad(kState | (1u << 20), &a, 5);  // bits above 18 belong to no group
    batcher.flush();
    ASSERT_EQ(sink.batches.size(), 1u);
    EXPECT_EQ(sink.batches[0].vertices.size(), 8u);
    // The second quad's indices are its own 0,1,2,0,2,3 plus 4, the number of vertices already in
    // the batch.
    EXPECT_EQ(sink.batches[0].indices, (std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    // The second quad's x of 5 passes through unchanged, which shows its vertices follow the first
    // quad's in order.
    EXPECT_EQ(sink.batches[0].vertices[4].x, 5.0f);
    batcher.flush();  // nothing open: nothing drawn
    EXPECT_EQ(sink.batches.size(), 1u);
}

TEST_F(Batcher, EveryGroupAndTheTextureEndABatch) {
    // One bit from each state group, plus the view, texturing and primitive bits.
    const std::uint32_t changes[] = {RS::BLEND_OFF,   RS::BLEND_ADDITIVE, RS::MARK_3,   RS::FILTER_LINEAR,
                                     RS::MARK_8,      RS::DEPTH_TEST,     RS::LIGHTING, RS::ADDRESS_WRAP_U,
                                     RS::MULTISAMPLE, RS::SCREEN_VIEW,    RS::TEXTURED, RS::PRIM_TRIANGLES};
    for (const std::uint32_t bit : changes) {
        sink.batches.clear();
        drawQuad(kState, &a);
        // XOR clears a bit that kState has or sets one it lacks, so each pass changes exactly one
        // group and must give two batches.
        drawQuad(kState ^ bit, &a);
        batcher.flush();
        EXPECT_EQ(sink.batches.size(), 2u) << "bit " << bit;
    }
    sink.batches.clear();
    drawQuad(kState, &a);
    drawQuad(kState, &b);
    batcher.flush();
    EXPECT_EQ(sink.batches.size(), 2u);
}

TEST_F(Batcher, UntexturedDrawsIgnoreTheirTexture) {
    // With texturing off, the two different textures do not split the batch, and the batch reports
    // a null texture.
    drawQuad(kState & ~RS::TEXTURED, &a);
    drawQuad(kState & ~RS::TEXTURED, &b);
    batcher.flush();
    ASSERT_EQ(sink.batches.size(), 1u);
    EXPECT_EQ(sink.batches[0].texture, nullptr);
}

TEST_F(Batcher, WorldMatrixIsAppliedToPositionsOnly) {
    auto v = quad(0);
    v[1].nx = 0.5f;
    v[1].diffuse = 0x80102030;
    v[1].u = 0.25f;
    // Scaling by 2 happens before the translation: vertex 1 at (1,0,0) becomes (2,0,0) and then
    // (12,20,3).
    const glm::mat4 world = glm::translate(kIdentity, glm::vec3(10, 20, 3)) * glm::scale(kIdentity, glm::vec3(2));
    batcher.draw(kState, &a, world, v.data(), 4, kQuadIndices, 6);
    batcher.flush();
    const KS_VERTEX& out = sink.batches.at(0).vertices[1];
    EXPECT_FLOAT_EQ(out.x, 12.0f);
    EXPECT_FLOAT_EQ(out.y, 20.0f);
    EXPECT_FLOAT_EQ(out.z, 3.0f);
    // The normal, colour and texture coordinate must come out exactly as given, untransformed.
    EXPECT_EQ(out.nx, 0.5f);
    EXPECT_EQ(out.diffuse, 0x80102030u);
    EXPECT_EQ(out.u, 0.25f);
}

TEST_F(Batcher, FullBatchFlushesBeforeTheDrawThatDoesNotFit) {
    // One quad more than fills the vertex buffer. The last quad cannot fit, so it opens a second
    // batch of 4 vertices.
    for (int i = 0; i < KCVertexBatcher::kMaxVertices / 4 + 1; ++i) drawQuad(kState, &a);
    batcher.flush();
    ASSERT_EQ(sink.batches.size(), 2u);
    EXPECT_EQ(sink.batches[0].vertices.size(), static_cast<std::size_t>(KCVertexBatcher::kMaxVertices));
    EXPECT_EQ(sink.batches[1].vertices.size(), 4u);
}

TEST_F(Batcher, OversizedDrawsAreSplitWithinTheBuffers) {
    // drawnIndices is the index total over all batches. Indexed quads give 9000 / 4 × 6 = 13500.
    // 30001 plain triangle vertices give 30000, because the last vertex is not part of a whole
    // triangle. Plain draws get one index per vertex.
    struct Case {
        const char* name;
        std::uint32_t primitive;
        int vertices;
        bool indexed;
        std::size_t drawnIndices;
    } cases[] = {
        {"indexed triangles", RS::PRIM_TRIANGLES, 9000, true, 9000 / 4 * 6},
        {"plain triangles, a partial one dropped", RS::PRIM_TRIANGLES, 30001, false, 30000},
        {"plain lines", RS::PRIM_LINES, 20000, false, 20000},
        {"plain points", RS::PRIM_POINTS, 10000, false, 10000},
    };
    for (const Case& c : cases) {
        sink.batches.clear();
        std::vector<KS_VERTEX> vertices(static_cast<std::size_t>(c.vertices));
        for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].x = static_cast<float>(i);
        std::vector<std::uint16_t> indices;
        // Indices are built only for the indexed case; the plain cases pass a null pointer and a
        // count of 0.
        for (int q = 0; c.indexed && q < c.vertices / 4; ++q)
            for (const std::uint16_t i : kQuadIndices) indices.push_back(static_cast<std::uint16_t>(q * 4 + i));
        // Only the primitive bits of the state are replaced.
        const std::uint32_t state = (kState & ~RS::PRIMITIVE_MASK) | c.primitive;
        batcher.draw(state, &a, kIdentity, vertices.data(), c.vertices, c.indexed ? indices.data() : nullptr,
                     static_cast<int>(indices.size()));
        batcher.flush();
        std::size_t drawn = 0;
        std::vector<float> order;
        for (const auto& batch : sink.batches) {
            EXPECT_LE(batch.vertices.size(), static_cast<std::size_t>(KCVertexBatcher::kMaxVertices)) << c.name;
            EXPECT_LE(batch.indices.size(), static_cast<std::size_t>(KCVertexBatcher::kMaxIndices)) << c.name;
            for (const std::uint16_t i : batch.indices) {
                ASSERT_LT(i, batch.vertices.size()) << c.name;
                order.push_back(batch.vertices[i].x);
            }
            drawn += batch.indices.size();
        }
        // Every case is larger than the buffers, so a single batch would mean no split happened.
        EXPECT_GT(sink.batches.size(), 1u) << c.name;
        EXPECT_EQ(drawn, c.drawnIndices) << c.name;
        // The split keeps the draw's own order of vertices.
        for (std::size_t k = 0; k < order.size(); ++k) {
            // Each source vertex's x is its own position. The k-th drawn vertex must therefore
            // have x equal to the k-th source index, or simply k for a plain draw.
            const float expected = c.indexed ? static_cast<float>(indices[k]) : static_cast<float>(k);
            if (order[k] != expected) {
                ADD_FAILURE() << c.name << ": index " << k << " draws " << order[k];
                break;
            }
        }
    }
}

TEST_F(Batcher, BadDrawsAreSkippedAndLoseNothing) {
    drawQuad(kState, &a, 7);
    const auto v = quad(0);
    // Index 4 refers to a fifth vertex of a four-vertex draw.
    const std::uint16_t beyond[6] = {0, 1, 2, 0, 2, 4};
    batcher.draw(kState, &a, kIdentity, v.data(), 4, beyond, 6);
    batcher.draw(kState, &a, kIdentity, nullptr, 4, kQuadIndices, 6);
    batcher.draw(kState, &a, kIdentity, v.data(), -1, kQuadIndices, 6);
    batcher.draw(kState, &a, kIdentity, v.data(), 4, kQuadIndices, 2);  // less than one triangle
    batcher.flush();
    ASSERT_EQ(sink.batches.size(), 1u);
    EXPECT_EQ(sink.batches[0].vertices.size(), 4u);
    // Only the first quad, the one at x = 7, survives, and the bad draws did not end its batch.
    EXPECT_EQ(sink.batches[0].vertices[0].x, 7.0f);
}

TEST_F(Batcher, PointsFlushTheBatchAndGoInTransformedRuns) {
    drawQuad(kState, &a);
    // 1100 nodes linked in array order and ended by a null next pointer.
    std::vector<KS_POINT_NODE> nodes(1100);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].point.x = static_cast<float>(i);
        nodes[i].next = i + 1 < nodes.size() ? &nodes[i + 1] : nullptr;
    }
    // The state lacks TEXTURED, so the runs must carry a null texture even though a texture is
    // passed.
    const std::uint32_t sprites = RS::BLEND_ALPHA | RS::PRIM_POINT_SPRITES;  // not textured
    batcher.drawPoints(sprites, &a, glm::translate(kIdentity, glm::vec3(0, 5, 0)), nodes.data());
    // The open quad batch was sent before any point run.
    EXPECT_EQ(sink.batches.size(), 1u);  // the quads went first
    ASSERT_EQ(sink.runs.size(), 3u);
    EXPECT_EQ(sink.runs[0].count, 512);
    // Runs hold at most 512 points: 512, 512 and 1100 − 1024 = 76.
    EXPECT_EQ(sink.runs[2].count, 1100 - 1024);
    EXPECT_EQ(sink.runs[0].texture, nullptr);
    ASSERT_EQ(sink.points.size(), 1100u);
    EXPECT_EQ(sink.points[1099].x, 1099.0f);
    // The world translation moves each point 5 along y.
    EXPECT_EQ(sink.points[1099].y, 5.0f);
    // A null chain sends no run.
    batcher.drawPoints(sprites, &a, kIdentity, nullptr);
    EXPECT_EQ(sink.runs.size(), 3u);
}

}  // namespace
}  // namespace KAD
