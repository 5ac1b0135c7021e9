#pragma once
// Turns a parsed sound into mono samples: each voice's oscillator, shaped by
// its envelope and filters, mixed at its start time. Noise is seeded per
// voice, so a source always renders to the same samples.

#include <vector>

#include "KSfxSource.h"

namespace sfxsynth {

inline constexpr int kSampleRate = 44100;

std::vector<float> render(const SfxSound& sound, int rate = kSampleRate);

}  // namespace sfxsynth
