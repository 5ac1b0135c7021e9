#pragma once
// Sets OpenGL to a render-state word, touching only the groups that changed
// since the last word: blending, depth test, antialiasing, and the sampler
// (filter and addressing) of texture unit 0.

#include <array>
#include <cstdint>

namespace KAD {

class KCGlRenderState {
public:
    KCGlRenderState() = default;
    KCGlRenderState(const KCGlRenderState&) = delete;
    KCGlRenderState& operator=(const KCGlRenderState&) = delete;
    ~KCGlRenderState();

    void create();  // needs a current context
    void apply(std::uint32_t state);
    // Forget what was applied, after others changed the GL state.
    void invalidate() { known_ = false; }

private:
    void applyBlend(std::uint32_t state);
    void applySampler(std::uint32_t state);

    // [filter: point, linear, best][addressing code 0..3]
    std::array<std::array<std::uint32_t, 4>, 3> samplers_{};
    std::uint32_t applied_ = 0;
    bool known_ = false;
};

}  // namespace KAD
