/*
 * Builds twelve sampler objects up front (three filters by four addressing codes) and, on each
 * apply, compares the new state word with the last applied one so only the groups whose bits
 * differ are sent to GL. After create or invalidate, nothing is known, so the next apply sets
 * every group. Blending and the sampler are each handled by their own helper, while depth test and
 * multisampling are switched inline. The sampler goes to texture unit 0 and overrides the bound
 * texture's own filter and wrap parameters.
 */
#include "engine/platform/KCGlRenderState.h"

#include "engine/platform/KIGraphicsDevice.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

namespace KAD {
namespace {

// Any change among these bits re-runs applyBlend, which reads all of them together.
constexpr std::uint32_t kBlendBits = RS::BLEND_OFF | RS::BLEND_ALPHA | RS::BLEND_ADDITIVE;
constexpr std::uint32_t kSamplerBits = RS::FILTER_MASK | RS::ADDRESS_MASK;

// Row of samplers_: 0 point, 1 linear, 2 best; any other filter code falls back to point.
int filterIndex(std::uint32_t state) {
    switch (state & RS::FILTER_MASK) {
        case RS::FILTER_LINEAR:
            return 1;
        case RS::FILTER_BEST:
            return 2;
        default:
            return 0;
    }
}

bool hasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* ext = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (ext && std::strcmp(ext, name) == 0) return true;
    }
    return false;
}

void setFilter(GLuint sampler, int filter, float anisotropy) {
    // No mipmaps are used, so the min filter is plain nearest or linear too.
    const GLint mode = filter == 0 ? GL_NEAREST : GL_LINEAR;
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mode);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, mode);
    // Best is linear plus anisotropy; when anisotropy stays 1.0 (no extension), best samples the
    // same as linear.
    if (filter == 2 && anisotropy > 1.0f) glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
}

}  // namespace

KCGlRenderState::~KCGlRenderState() {
    // Names are nonzero only after create, so an uncreated object deletes nothing.
    if (samplers_[0][0]) glDeleteSamplers(12, samplers_[0].data());
}

void KCGlRenderState::create() {
    float anisotropy = 1.0f;
    // Either extension name exposes the same limit; without one, anisotropy stays 1.0.
    if (hasExtension("GL_EXT_texture_filter_anisotropic") || hasExtension("GL_ARB_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy);
    // Fills all 12 names row by row, filter major, address minor.
    glGenSamplers(12, samplers_[0].data());
    for (int filter = 0; filter < 3; ++filter) {
        for (int address = 0; address < 4; ++address) {
            const GLuint sampler = samplers_[static_cast<std::size_t>(filter)][static_cast<std::size_t>(address)];
            setFilter(sampler, filter, anisotropy);
            // Address bit 0 repeats along S and bit 1 along T: code 2 clamps S and repeats T, code
            // 3 repeats both.
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, (address & 1) ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, (address & 2) ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
    known_ = false;
}

void KCGlRenderState::apply(std::uint32_t state) {
    // With nothing known every bit counts as changed, so each group is set; otherwise the XOR
    // leaves only the bits that differ.
    const std::uint32_t changed = known_ ? (state ^ applied_) : ~0u;
    if (changed & kBlendBits) applyBlend(state);
    // The depth-test state follows only its own bit.
    if (changed & RS::DEPTH_TEST) {
        if (state & RS::DEPTH_TEST)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
    }
    if (changed & RS::MULTISAMPLE) {
        if (state & RS::MULTISAMPLE) {
            glEnable(GL_MULTISAMPLE);
            // Line smoothing is tied to the multisample bit, so antialiased lines switch with it.
            glEnable(GL_LINE_SMOOTH);
        } else {
            glDisable(GL_MULTISAMPLE);
            glDisable(GL_LINE_SMOOTH);
        }
    }
    if (changed & kSamplerBits) applySampler(state);
    // Recorded only after all groups are set, so the next call diffs against what GL now holds.
    applied_ = state;
    known_ = true;
}

// Blending stays on unless bit 0 turns it off; the source factor is always
// source alpha, bit 2 makes the destination factor one.
void KCGlRenderState::applyBlend(std::uint32_t state) {
    if (state & RS::BLEND_OFF) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, (state & RS::BLEND_ADDITIVE) ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void KCGlRenderState::applySampler(std::uint32_t state) {
    // The address code is used directly as the column of samplers_.
    const auto address = (state & RS::ADDRESS_MASK) >> RS::ADDRESS_SHIFT;
    glBindSampler(0, samplers_[static_cast<std::size_t>(filterIndex(state))][address]);
}

}  // namespace KAD
