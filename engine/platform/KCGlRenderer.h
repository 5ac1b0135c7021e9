#pragma once
// Draws the batches and point runs of the batcher with OpenGL: the state
// word's groups, the texture (the default one when none), and the
// view-projection of the view the word picks.

#include "engine/platform/KCGlProgram.h"
#include "engine/platform/KCGlRenderState.h"
#include "engine/platform/KCGlStreamBuffers.h"
#include "engine/platform/KCVertexBatcher.h"

#include <glm/mat4x4.hpp>

#include <string>

namespace KAD {

class KCTextureTable;

class KCGlRenderer final : public KIBatchSink {
public:
    explicit KCGlRenderer(const KCTextureTable& textures) : textures_(textures) {}

    // Needs a current context; false with the reason in `error`.
    bool create(std::string& error);
    void setMatrices(const glm::mat4& screen, const glm::mat4& second);
    // Takes the GL state the renderer relies on again, as at creation.
    void restoreState();

    void drawBatch(const KS_BATCH& batch) override;
    void drawPointRun(const KS_POINT_RUN& run) override;

private:
    void prepare(std::uint32_t state, KS_TEXTURE* texture);

    const KCTextureTable& textures_;
    KCGlProgram program_;
    KCGlRenderState state_;
    KCGlStreamBuffers buffers_;
    glm::mat4 viewProjection_[2]{glm::mat4(1.0f), glm::mat4(1.0f)};  // [second, screen]
    int boundView_ = -1;
};

}  // namespace KAD
