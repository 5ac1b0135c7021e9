/*
 * Gathers draws into one open batch of world-transformed vertices with 16-bit indices. A draw
 * joins the batch only when its masked state word and effective texture match and there is room.
 * Otherwise the batch goes to the sink first, and a draw too big for empty buffers is copied out
 * one primitive at a time. Points skip batching: the open batch is flushed, then the chain is
 * handed on in fixed-size runs. Batches and runs point into the batcher's reused buffers, so the
 * sink must use them during the call.
 */
#include "engine/platform/KCVertexBatcher.h"

#include <algorithm>
#include <cstdio>

namespace KAD {
namespace {

// Codes 4..7 of bits 12..14 count as triangles.
int primitiveSize(std::uint32_t state) {
    switch (state & RS::PRIMITIVE_MASK) {
        case RS::PRIM_POINTS:
        case RS::PRIM_POINT_SPRITES:
            return 1;
        case RS::PRIM_LINES:
            return 2;
        default:
            return 3;  // triangle lists, and the unused codes drawn as such
    }
}

// Untextured draws carry no texture, so they share a batch whatever texture the caller passed.
KS_TEXTURE* textureFor(std::uint32_t state, KS_TEXTURE* texture) { return (state & RS::TEXTURED) ? texture : nullptr; }

// glm is column-major (m[column][row]). Normals, colour and uv are copied unchanged, and the
// matrix's bottom row is ignored.
void transformInto(KS_VERTEX& out, const KS_VERTEX& in, const glm::mat4& m) {
    out = in;
    out.x = m[0][0] * in.x + m[1][0] * in.y + m[2][0] * in.z + m[3][0];
    out.y = m[0][1] * in.x + m[1][1] * in.y + m[2][1] * in.z + m[3][1];
    out.z = m[0][2] * in.x + m[1][2] * in.y + m[2][2] * in.z + m[3][2];
}

}  // namespace

void KCVertexBatcher::draw(std::uint32_t state, KS_TEXTURE* texture, const glm::mat4& world, const KS_VERTEX* vertices,
                           int vertexCount, const std::uint16_t* indices, int indexCount) {
    if (!vertices || vertexCount <= 0) return;
    const int size = primitiveSize(state);
    const bool indexed = indices && indexCount > 0;
    // Cuts to whole primitives: 10 triangle indices give 9, and one line vertex gives 0 and
    // nothing is drawn.
    const int count = (indexed ? indexCount : vertexCount) / size * size;
    if (count == 0) return;
    // Only the indices that will be used are checked. The message is printed once per batcher, but
    // every bad draw is skipped.
    if (indexed && std::any_of(indices, indices + count, [&](std::uint16_t i) { return i >= vertexCount; })) {
        if (!reportedBadIndex_)
            std::fprintf(stderr, "graphics device: a draw with an index beyond its %d vertices was skipped\n",
                         vertexCount);
        reportedBadIndex_ = true;
        return;
    }
    // An indexed draw copies all its vertices; an unindexed one copies just the cut count.
    const int needed = indexed ? vertexCount : count;
    begin(state, textureFor(state, texture));
    // After begin, a second fits test tells whether even an empty batch is too small. For example,
    // 9000 unindexed triangle vertices go through appendPrimitives as 3000 triangles.
    if (!fits(needed, count)) flush();
    if (fits(needed, count))
        append(world, vertices, needed, indexed ? indices : nullptr, count);
    else
        appendPrimitives(world, vertices, indexed ? indices : nullptr, count / size, size);
}

void KCVertexBatcher::drawPoints(std::uint32_t state, KS_TEXTURE* texture, const glm::mat4& world,
                                 const KS_POINT_NODE* first) {
    // Flushing first keeps the points after earlier draws in order.
    flush();
    KS_POINT_RUN run{state & RS::ALL_GROUPS, textureFor(state, texture), points_.data(), 0};
    for (const KS_POINT_NODE* node = first; node; node = node->next) {
        KS_POINT_VERTEX& p = points_[static_cast<std::size_t>(run.count++)];
        p = node->point;
        const glm::vec4 at = world * glm::vec4(p.x, p.y, p.z, 1.0f);
        p.x = at.x;
        p.y = at.y;
        p.z = at.z;
        // 1100 points go out as runs of 512, 512 and 76. A null chain sends no run.
        if (run.count == kPointRun || !node->next) {
            if (sink_) sink_->drawPointRun(run);
            run.count = 0;
        }
    }
}

void KCVertexBatcher::flush() {
    // Without a sink the batch is dropped, but the counts still reset.
    if (count_ > 0 && sink_)
        sink_->drawBatch(KS_BATCH{state_, texture_, vertices_.data(), count_, indices_.data(), indexCount_});
    count_ = 0;
    indexCount_ = 0;
}

void KCVertexBatcher::begin(std::uint32_t state, KS_TEXTURE* texture) {
    state &= RS::ALL_GROUPS;
    // An empty batch always takes the new state and texture; flush then does nothing.
    if (count_ > 0 && state == state_ && texture == texture_) return;
    flush();
    state_ = state;
    texture_ = texture;
}

bool KCVertexBatcher::fits(int vertexCount, int indexCount) const {
    return count_ + vertexCount <= kMaxVertices && indexCount_ + indexCount <= kMaxIndices;
}

void KCVertexBatcher::append(const glm::mat4& world, const KS_VERTEX* vertices, int vertexCount,
                             const std::uint16_t* indices, int indexCount) {
    // New indices are shifted past the vertices already in the batch: index 2 after 100 vertices
    // becomes 102.
    const auto base = static_cast<std::uint16_t>(count_);
    for (int i = 0; i < vertexCount; ++i)
        transformInto(vertices_[static_cast<std::size_t>(count_ + i)], vertices[i], world);
    for (int i = 0; i < indexCount; ++i)
        indices_[static_cast<std::size_t>(indexCount_ + i)] =
            static_cast<std::uint16_t>(base + (indices ? indices[i] : i));
    count_ += vertexCount;
    indexCount_ += indexCount;
}

// A draw larger than the buffers goes primitive by primitive, each one's
// vertices copied out, so no batch ever holds more than the buffers take.
void KCVertexBatcher::appendPrimitives(const glm::mat4& world, const KS_VERTEX* vertices, const std::uint16_t* indices,
                                       int primitiveCount, int primitiveSize) {
    for (int p = 0; p < primitiveCount; ++p) {
        // Shared vertices are duplicated, so for triangles the vertex limit binds first: 2730
        // triangles (8190 vertices) per batch.
        if (!fits(primitiveSize, primitiveSize)) flush();
        for (int j = 0; j < primitiveSize; ++j) {
            const int source = p * primitiveSize + j;
            transformInto(vertices_[static_cast<std::size_t>(count_)], vertices[indices ? indices[source] : source],
                          world);
            indices_[static_cast<std::size_t>(indexCount_++)] = static_cast<std::uint16_t>(count_++);
        }
    }
}

}  // namespace KAD
