#pragma once
// Ogg Vorbis files made at test time: a sine tone of a given length, mono or
// stereo, encoded with libvorbisenc.

#include <vector>

namespace KAD::test {

struct ToneSpec {
    int channels = 1;
    long rate = 44100;
    double seconds = 0.25;
    double frequency = 440.0;
    float amplitude = 0.5f;
};

std::vector<unsigned char> makeOggTone(const ToneSpec& spec);

}  // namespace KAD::test
