/*
 * Measures and adjusts interleaved float audio. loudness slides a 20 ms window over the samples
 * while keeping a running sum of squares, and peak finds the largest magnitude; both report
 * decibels through toDecibels, which clamps at kFloor. normalise combines the two to choose one
 * gain for the whole sound. fadeEnds and trimSilence edit the samples in place.
 */
#include "KLevels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxsynth {

namespace {

constexpr double kWindowSeconds = 0.02;
// The quietest level reported, for silence.
constexpr double kFloor = -120.0;

// Non-positive input, and any level below 1e-6 (20 * log10(1e-6) = -120), reports the floor.
double toDecibels(double linear) { return linear > 0.0 ? std::max(kFloor, 20.0 * std::log10(linear)) : kFloor; }

}  // namespace

double loudness(const Audio& audio) {
    const std::size_t frames = audio.frames();
    // The window is counted in frames: at 44100 Hz it is 0.02 * 44100 = 882 frames. A shorter
    // sound uses its whole length, and an empty sound returns the floor.
    const auto window = std::min(frames, static_cast<std::size_t>(kWindowSeconds * audio.rate));
    if (window == 0) return kFloor;
    const auto channels = static_cast<std::size_t>(audio.channels);
    // A running sum over the window; double keeps the error far below what matters.
    double sum = 0.0, loudest = 0.0;
    // The window spans window * channels samples, e.g. 1764 for 882 stereo frames. The oldest
    // square is subtracted once the window is full.
    for (std::size_t i = 0; i < frames * channels; ++i) {
        sum += static_cast<double>(audio.samples[i]) * audio.samples[i];
        if (i >= window * channels) {
            const float old = audio.samples[i - window * channels];
            sum -= static_cast<double>(old) * old;
        }
        // Only full windows compete for the loudest.
        if (i + 1 >= window * channels) loudest = std::max(loudest, sum);
    }
    return toDecibels(std::sqrt(loudest / static_cast<double>(window * channels)));
}

double peak(const Audio& audio) {
    float highest = 0.0f;
    for (const float sample : audio.samples) highest = std::max(highest, std::abs(sample));
    return toDecibels(highest);
}

void fadeEnds(Audio& audio, double fadeIn, double fadeOut) {
    const std::size_t frames = audio.frames();
    const auto fade = [&audio, frames](double seconds, bool atStart) {
        // On a short sound the fade-in and fade-out may overlap; both gains then multiply the same
        // frames.
        const auto length = std::min(frames, static_cast<std::size_t>(seconds * audio.rate));
        for (std::size_t i = 0; i < length; ++i) {
            // i = 0 is the outermost frame, which ends at exactly zero.
            const double gain = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / length);
            const std::size_t frame = atStart ? i : frames - 1 - i;
            for (int c = 0; c < audio.channels; ++c)
                audio.samples[frame * audio.channels + c] *= static_cast<float>(gain);
        }
    };
    fade(fadeIn, true);
    fade(fadeOut, false);
}

void trimSilence(Audio& audio, float level) {
    const auto loud = [level](float sample) { return std::abs(sample) > level; };
    const auto first = std::find_if(audio.samples.begin(), audio.samples.end(), loud);
    // base() of the reverse iterator points one past the last loud sample.
    const auto last = std::find_if(audio.samples.rbegin(), audio.samples.rend(), loud).base();
    const auto channels = static_cast<std::ptrdiff_t>(audio.channels);
    // Whole frames only, so the channels stay in step.
    const std::ptrdiff_t begin = (first - audio.samples.begin()) / channels * channels;
    const std::ptrdiff_t end =
        first == audio.samples.end() ? begin : ((last - audio.samples.begin()) + channels - 1) / channels * channels;
    audio.samples = std::vector<float>(audio.samples.begin() + begin, audio.samples.begin() + end);
}

double normalise(Audio& audio, double target) {
    const double now = loudness(audio);
    // A silent sound is returned unchanged instead of getting an unbounded gain.
    if (now <= kFloor) return now;
    // The gain is the smaller of what reaches the target and what keeps the peak at kPeakCeiling.
    // For loudness -24, peak -4 and target -18, min(6, 3) = 3 dB, the factor is about 1.41, and
    // the result is -21. A negative gain makes the sound quieter.
    const double gain = std::min(target - now, kPeakCeiling - peak(audio));
    const auto factor = static_cast<float>(std::pow(10.0, gain / 20.0));
    for (float& sample : audio.samples) sample *= factor;
    return now + gain;
}

}  // namespace sfxsynth
