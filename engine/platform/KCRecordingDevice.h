#pragma once
// A graphics device that draws nothing and records what it was given: every
// flushed batch with its state word, texture and world-transformed vertices,
// every run of points, and the textures it made. It batches with the OpenGL
// device's own batcher, whose batches and runs go to a list instead of to GL,
// so batching and splitting are tested as the game draws them, without a GPU.

#include "engine/platform/KCVertexBatcher.h"
#include "engine/platform/KIGraphicsDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace KAD {

// As the batcher flushed it: the word's groups only, no texture when the
// word is not textured, and always indexed.
struct KS_RECORDED_BATCH {
    std::uint32_t state = 0;
    KS_TEXTURE* texture = nullptr;
    std::vector<KS_VERTEX> vertices;  // world-transformed
    std::vector<std::uint16_t> indices;
};

struct KS_RECORDED_POINTS {
    std::uint32_t state = 0;
    KS_TEXTURE* texture = nullptr;
    std::vector<KS_POINT_VERTEX> points;  // world-transformed
};

class KCRecordingDevice : public KIGraphicsDevice, private KIBatchSink {
public:
    KCRecordingDevice();
    KCRecordingDevice(const KCRecordingDevice&) = delete;
    KCRecordingDevice& operator=(const KCRecordingDevice&) = delete;

    void draw(std::uint32_t state, KS_TEXTURE* texture, const KS_VERTEX* vertices, int vertexCount,
              const std::uint16_t* indices, int indexCount) override;
    void drawPoints(std::uint32_t state, KS_TEXTURE* texture, const KS_POINT_NODE* first) override;
    void flush() override;

    void setWorld(const glm::mat4& world) override { world_ = world; }
    const glm::mat4& world() const override { return world_; }
    void setView(KE_VIEW which, const glm::mat4& view) override;
    const glm::mat4& view(KE_VIEW which) const override;

    // Files and bytes are measured, not decoded; anything unreadable gives
    // the default texture.
    KS_TEXTURE* createTexture(const std::string& path) override;
    KS_TEXTURE* createTexture(const void* bytes, std::size_t size) override;
    KS_TEXTURE* createBlankTexture(int width, int height) override;
    void writeTexture(KS_TEXTURE* texture, const std::uint32_t* argb) override;
    int releaseTexture(KS_TEXTURE* texture) override;
    KS_TEXTURE* defaultTexture() const override { return defaultTexture_; }

    const std::vector<KS_RECORDED_BATCH>& batches() const { return batches_; }
    const std::vector<KS_RECORDED_POINTS>& pointRuns() const { return pointRuns_; }
    // Calls of draw and drawPoints that had something to draw.
    int drawCalls() const { return drawCalls_; }
    // Textures made and not yet released, the default one excluded.
    int liveTextures() const;
    // The pixels last written into a texture; empty when none were.
    const std::vector<std::uint32_t>& pixels(const KS_TEXTURE* texture) const;
    // Forgets the recorded batches, points and draw count (not the textures).
    void clearRecord();

private:
    struct TextureRecord {
        std::unique_ptr<KS_TEXTURE> texture;
        std::vector<std::uint32_t> pixels;
    };

    KS_TEXTURE* makeTexture(int width, int height);
    void drawBatch(const KS_BATCH& batch) override;
    void drawPointRun(const KS_POINT_RUN& run) override;

    glm::mat4 world_{1.0f};
    glm::mat4 views_[2] = {glm::mat4(1.0f), glm::mat4(1.0f)};
    std::vector<TextureRecord> textures_;
    KS_TEXTURE* defaultTexture_ = nullptr;
    std::uint32_t nextHandle_ = 1;

    KCVertexBatcher batcher_;
    std::vector<KS_RECORDED_BATCH> batches_;
    std::vector<KS_RECORDED_POINTS> pointRuns_;
    int drawCalls_ = 0;
};

}  // namespace KAD
