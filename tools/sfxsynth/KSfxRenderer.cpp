#include "KSfxRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sfxsynth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Level of the envelope `time` seconds into a voice held for `length`.
// Decay and release fall along a square curve, which sounds less mechanical
// than a straight line for plucked and struck sounds.
double envelopeAt(const Envelope& e, double length, double time) {
    const auto held = [&e](double t) {
        if (t < e.attack) return t / e.attack;
        if (t < e.attack + e.decay) {
            const double left = 1.0 - (t - e.attack) / e.decay;
            return e.sustain + (1.0 - e.sustain) * left * left;
        }
        return e.sustain;
    };
    if (time < length) return held(time);
    if (e.release <= 0.0) return 0.0;
    const double left = std::max(0.0, 1.0 - (time - length) / e.release);
    return held(length) * left * left;
}

// Correction that takes the aliasing out of a hard edge at phase 0
// (polynomial band-limited step); `step` is the phase advance per sample.
double edgeCorrection(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

class Oscillator {
public:
    Oscillator(const Voice& voice, std::uint32_t seed) : voice_(voice), noise_(seed) {}

    // The next sample for pitch `frequency` and envelope `level`.
    double next(double frequency, double level, double rate) {
        const double step = frequency / rate;
        double value = 0.0;
        switch (voice_.wave) {
            case Wave::Sine:
                value = std::sin(kTwoPi * phase_);
                break;
            case Wave::Triangle:
                value = 1.0 - 4.0 * std::abs(phase_ - 0.5);
                break;
            case Wave::Square:
                value = (phase_ < 0.5 ? 1.0 : -1.0) + edgeCorrection(phase_, step) -
                        edgeCorrection(std::fmod(phase_ + 0.5, 1.0), step);
                break;
            case Wave::Noise:
                value = whiteNoise();
                break;
            case Wave::Bell:
                // The modulation follows the envelope: bright when struck, mellow as it rings.
                value = std::sin(kTwoPi * phase_ + voice_.fmIndex * level * std::sin(kTwoPi * modulator_));
                modulator_ = std::fmod(modulator_ + step * voice_.fmRatio, 1.0);
                break;
        }
        phase_ = std::fmod(phase_ + step, 1.0);
        return value * level;
    }

private:
    double whiteNoise() {
        noise_ = noise_ * 1664525u + 1013904223u;
        return static_cast<double>(noise_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

    const Voice& voice_;
    std::uint32_t noise_;
    double phase_ = 0.0;
    double modulator_ = 0.0;
};

// One-pole low-pass; a high-pass is the input minus its low-passed part.
class OnePole {
public:
    OnePole(double cutoff, double rate) : k_(cutoff > 0.0 ? 1.0 - std::exp(-kTwoPi * cutoff / rate) : 1.0) {}
    double lowpass(double x) { return state_ += k_ * (x - state_); }

private:
    double k_;
    double state_ = 0.0;
};

void addVoice(const Voice& voice, std::uint32_t seed, double rate, std::vector<float>& out) {
    Oscillator oscillator(voice, seed);
    OnePole low(voice.lowpass, rate), high(voice.highpass, rate);
    const auto first = static_cast<std::size_t>(std::lround(voice.start * rate));
    const auto count = static_cast<std::size_t>(std::lround((voice.length + voice.envelope.release) * rate));
    const double glide = voice.wave == Wave::Noise ? 0.0 : std::log(voice.pitchTo / voice.pitchFrom);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double time = static_cast<double>(i) / rate;
        const double frequency = voice.pitchFrom * std::exp(glide * std::min(1.0, time / voice.length));
        double value = oscillator.next(frequency, envelopeAt(voice.envelope, voice.length, time), rate);
        if (voice.lowpass > 0.0) value = low.lowpass(value);
        if (voice.highpass > 0.0) value -= high.lowpass(value);
        out[first + i] += static_cast<float>(value * voice.gain);
    }
}

}  // namespace

std::vector<float> render(const SfxSound& sound, int rate) {
    std::vector<float> out(static_cast<std::size_t>(std::ceil(sound.seconds() * rate)), 0.0f);
    std::uint32_t seed = 1;
    for (const Voice& voice : sound.voices) addVoice(voice, seed++, rate, out);
    return out;
}

}  // namespace sfxsynth
