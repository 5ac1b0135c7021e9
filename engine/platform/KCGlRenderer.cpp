#include "engine/platform/KCGlRenderer.h"

#include "engine/platform/KCTextureTable.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace KAD {
namespace {

GLenum primitive(std::uint32_t state) {
    switch (state & RS::PRIMITIVE_MASK) {
        case RS::PRIM_POINTS:
        case RS::PRIM_POINT_SPRITES:
            return GL_POINTS;
        case RS::PRIM_LINES:
            return GL_LINES;
        default:
            return GL_TRIANGLES;  // triangle lists, and the unused codes drawn as such
    }
}

bool isPointSprite(std::uint32_t state) { return (state & RS::PRIMITIVE_MASK) == RS::PRIM_POINT_SPRITES; }

}  // namespace

bool KCGlRenderer::create(std::string& error) {
    if (!program_.build(error)) return false;
    state_.create();
    buffers_.create(KCVertexBatcher::kMaxVertices, KCVertexBatcher::kMaxIndices);
    restoreState();
    return true;
}

void KCGlRenderer::setMatrices(const glm::mat4& screen, const glm::mat4& second) {
    viewProjection_[1] = screen;
    viewProjection_[0] = second;
    boundView_ = -1;
}

void KCGlRenderer::restoreState() {
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_PROGRAM_POINT_SIZE);
    glActiveTexture(GL_TEXTURE0);
    program_.use();
    state_.invalidate();
    boundView_ = -1;
}

void KCGlRenderer::drawBatch(const KS_BATCH& batch) {
    prepare(batch.state, batch.texture);
    buffers_.drawIndexed(primitive(batch.state), batch.vertices, batch.vertexCount, batch.indices, batch.indexCount);
}

void KCGlRenderer::drawPointRun(const KS_POINT_RUN& run) {
    // A point list is drawn as points whatever primitive the word names;
    // only point sprites take texture coordinates across the point.
    prepare(run.state, run.texture);
    buffers_.drawPoints(run.points, run.count);
}

void KCGlRenderer::prepare(std::uint32_t state, KS_TEXTURE* texture) {
    state_.apply(state);
    program_.setPointSprite(isPointSprite(state));
    const int view = (state & RS::SCREEN_VIEW) ? 1 : 0;
    if (view != boundView_) {
        program_.setViewProjection(viewProjection_[view]);
        boundView_ = view;
    }
    // Untextured draws sample the white default texture, which leaves the colour as it is.
    glBindTexture(GL_TEXTURE_2D, textures_.handleOf(texture));
}

}  // namespace KAD
