#pragma once
// The text a sound effect is written in, one statement per line:
//
//   # a comment runs to the end of its line
//   voice WAVE [at SECONDS]     starts a voice: sine, triangle, square, noise or bell,
//                               sounding from SECONDS (0 when left out)
//   pitch FREQ [to FREQ]        its pitch, gliding to the second one over its length;
//                               FREQ is hertz (440) or a note name (A4, F#5, Bb3)
//   length SECONDS              how long it is held before its release
//   envelope A D S R            attack and decay seconds, sustain level (0..1), release seconds
//   gain LEVEL                  its share of the mix (0..1)
//   lowpass HZ / highpass HZ    one-pole filters over the voice
//   fm RATIO INDEX              a bell's modulator: frequency ratio to the pitch and the
//                               modulation index at the envelope's peak
//
// Every statement but "voice" sets something of the voice above it, once.
// A voice needs a pitch unless it is noise. Bad text throws SfxError with a
// "file:line: " message.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sfxsynth {

enum class Wave { Sine, Triangle, Square, Noise, Bell };

struct Envelope {
    double attack = 0.002;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.01;
};

struct Voice {
    Wave wave = Wave::Sine;
    double start = 0.0;
    double length = 0.1;
    double pitchFrom = 0.0;  // hertz; 0 for noise
    double pitchTo = 0.0;
    Envelope envelope;
    double gain = 1.0;
    double lowpass = 0.0;  // hertz, 0 when unfiltered
    double highpass = 0.0;
    double fmRatio = 3.5;
    double fmIndex = 2.0;

    // Seconds from the sound's start to the end of the release.
    double end() const { return start + length + envelope.release; }
};

struct SfxSound {
    std::vector<Voice> voices;

    double seconds() const;
};

class SfxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The longest sound a source may describe, in seconds.
inline constexpr double kMaxSeconds = 5.0;

// Reads a source; `name` only labels the messages.
SfxSound parseSfx(std::string_view text, const std::string& name);

}  // namespace sfxsynth
