// The sound tool's source reader and synthesiser on arbitrary text: a source
// is either refused with a "name:line: " message or renders to finite
// samples that normalisation keeps under the ceiling.
#include "KLevels.h"
#include "KSfxRenderer.h"
#include "KSfxSource.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sfxsynth::SfxSound sound;
    try {
        sound = sfxsynth::parseSfx(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.sfx");
    } catch (const sfxsynth::SfxError& error) {
        if (std::string_view(error.what()).rfind("fuzz.sfx:", 0) != 0) std::abort();
        return 0;
    }
    if (sound.voices.empty() || sound.seconds() > sfxsynth::kMaxSeconds) std::abort();
    // A low rate keeps each run short; every path of the synthesiser still runs,
    // pitches above the rate's limit included.
    sfxsynth::Audio audio;
    audio.rate = 2000;
    audio.samples = sfxsynth::render(sound, audio.rate);
    for (const float sample : audio.samples)
        if (!std::isfinite(sample)) std::abort();
    sfxsynth::fadeEnds(audio, 0.003, 0.005);
    sfxsynth::normalise(audio, sfxsynth::kEffectLoudness);
    if (sfxsynth::peak(audio) > sfxsynth::kPeakCeiling + 0.01) std::abort();
    return 0;
}
