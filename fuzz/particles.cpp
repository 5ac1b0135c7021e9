// Particle elements from untrusted bytes: the emitter is loaded, run for a
// second of frames and drawn. Areas, rates and sizes from the data must give
// finite particles and a bounded number of them.

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/G_PARTICLES.h"
#include "engine/platform/KCRecordingDevice.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace KAD;

namespace {

KCRecordingDevice& device() {
    static KCRecordingDevice recorder;
    static const bool installed = (setGraphicsDevice(&recorder), true);
    (void)installed;
    return recorder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KCRecordingDevice& recorder = device();
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    G_PARTICLES particles;
    particles.load(document.document_element());
    KC_PARTICLE_SYSTEM_EX& system = particles.system;
    system.start();
    gFrameDelta = 1.0f / 60.0f;
    for (int i = 0; i < 60; ++i) system.update();
    for (const KS_PARTICLE* p = system.firstParticle(); p != nullptr; p = p->nextParticle()) {
        if (!std::isfinite(p->point.x) || !std::isfinite(p->point.y)) std::abort();
    }
    if (system.liveCount() > 61) std::abort();
    system.draw();
    recorder.flush();
    recorder.clearRecord();
    gFrameDelta = 0.0f;
    return 0;
}
