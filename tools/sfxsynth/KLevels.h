#pragma once
// Loudness and the finishing touches every sound gets before it is encoded.
// Samples are interleaved floats in -1..1 with `channels` per frame.
//
// Loudness here is the RMS of the loudest 20 ms stretch, in dB below full
// scale: short enough that a 50 ms click and a one-second chime are judged by
// their body rather than by the silence around them.

#include <cstddef>
#include <vector>

namespace sfxsynth {

struct Audio {
    std::vector<float> samples;
    int channels = 1;
    int rate = 44100;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// Effects and music are normalised to these; music sits well below the effects.
inline constexpr double kEffectLoudness = -18.0;
inline constexpr double kMusicLoudness = -30.0;
// No sample is allowed above this, in dB below full scale.
inline constexpr double kPeakCeiling = -1.0;

double loudness(const Audio& audio);
// Highest absolute sample, in dB below full scale.
double peak(const Audio& audio);

// Fades the first and last `seconds` in and out along a raised-cosine curve,
// so that the sound starts and ends at zero without a click.
void fadeEnds(Audio& audio, double fadeIn, double fadeOut);
// Drops the frames before the first and after the last sample above `level`
// (linear); an all-quiet sound keeps nothing.
void trimSilence(Audio& audio, float level);
// Scales the sound to `target` loudness, or less when that would push a
// sample past the ceiling. Returns the loudness reached; a silent sound stays silent.
double normalise(Audio& audio, double target);

}  // namespace sfxsynth
