#pragma once
// The CPU side of the device's drawing: vertices transformed by the world
// matrix and gathered into one batch while the state word, the texture and
// the free room allow; points transformed and handed on in short runs.
// What a flushed batch turns into is the sink's business.

#include "engine/platform/KIGraphicsDevice.h"

#include <cstdint>
#include <vector>

namespace KAD {

struct KS_BATCH {
    std::uint32_t state = 0;
    KS_TEXTURE* texture = nullptr;  // null when the state word is not textured
    const KS_VERTEX* vertices = nullptr;
    int vertexCount = 0;
    const std::uint16_t* indices = nullptr;
    int indexCount = 0;
};

struct KS_POINT_RUN {
    std::uint32_t state = 0;
    KS_TEXTURE* texture = nullptr;  // null when the state word is not textured
    const KS_POINT_VERTEX* points = nullptr;
    int count = 0;
};

class KIBatchSink {
public:
    virtual ~KIBatchSink() = default;
    virtual void drawBatch(const KS_BATCH& batch) = 0;
    virtual void drawPointRun(const KS_POINT_RUN& run) = 0;
};

class KCVertexBatcher {
public:
    static constexpr int kMaxVertices = 8192;
    static constexpr int kMaxIndices = 8192 * 3 - 6;
    static constexpr int kPointRun = 512;

    // Without a sink, flushed batches are dropped.
    void setSink(KIBatchSink* sink) { sink_ = sink; }

    // Every batch is indexed: a draw without indices gets 0..n-1. Counts are
    // cut to whole primitives; a draw with an index past its vertices is
    // refused with a message on stderr.
    void draw(std::uint32_t state, KS_TEXTURE* texture, const glm::mat4& world, const KS_VERTEX* vertices,
              int vertexCount, const std::uint16_t* indices, int indexCount);
    void drawPoints(std::uint32_t state, KS_TEXTURE* texture, const glm::mat4& world, const KS_POINT_NODE* first);
    void flush();

    // True when the open batch would draw with this texture.
    bool holds(const KS_TEXTURE* texture) const { return count_ > 0 && texture_ == texture; }

private:
    void begin(std::uint32_t state, KS_TEXTURE* texture);
    bool fits(int vertexCount, int indexCount) const;
    void append(const glm::mat4& world, const KS_VERTEX* vertices, int vertexCount, const std::uint16_t* indices,
                int indexCount);
    void appendPrimitives(const glm::mat4& world, const KS_VERTEX* vertices, const std::uint16_t* indices,
                          int primitiveCount, int primitiveSize);

    KIBatchSink* sink_ = nullptr;
    std::uint32_t state_ = 0;
    KS_TEXTURE* texture_ = nullptr;
    int count_ = 0;  // vertices in the open batch
    int indexCount_ = 0;
    bool reportedBadIndex_ = false;
    std::vector<KS_VERTEX> vertices_ = std::vector<KS_VERTEX>(kMaxVertices);
    std::vector<std::uint16_t> indices_ = std::vector<std::uint16_t>(kMaxIndices);
    std::vector<KS_POINT_VERTEX> points_ = std::vector<KS_POINT_VERTEX>(kPointRun);
};

}  // namespace KAD
