// sfxsynth: makes the game's sound files.
//
//   sfxsynth effect SOURCE.sfx OUT.ogg   renders a sound effect source (see KSfxSource.h)
//   sfxsynth music TRACK.raw OUT.ogg     finishes a rendered music track: 16-bit
//                                        little-endian stereo at 44100 Hz, as a
//                                        synthesiser writes it
//   sfxsynth --help
//
// Both trim or fade the ends so that nothing clicks, bring the sound to the
// one loudness of its kind (effects alike, music well below them) and encode
// it as Ogg Vorbis. A bad source prints "FILE:LINE: reason" and ends with
// status 1; a misused command line ends with status 2.

#include "KLevels.h"
#include "KOggEncoder.h"
#include "KSfxRenderer.h"
#include "KSfxSource.h"
#include "engine/resources/KAtomicFile.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

constexpr int MISUSE = 2;
constexpr const char* USAGE =
    "usage: sfxsynth effect SOURCE.sfx OUT.ogg\n"
    "       sfxsynth music TRACK.raw OUT.ogg   (16-bit little-endian stereo, 44100 Hz)\n"
    "       sfxsynth --help\n";

// Short enough not to dull a click's attack, long enough to hide the step.
constexpr double kEffectFadeIn = 0.003;
constexpr double kEffectFadeOut = 0.005;
// A track ends on a chord held by the strings; it fades rather than stops.
constexpr double kMusicFadeIn = 0.01;
constexpr double kMusicFadeOut = 2.0;
// -60 dB: the synthesiser's silence before the first note and after the reverb.
constexpr float kSilence = 0.001f;
constexpr float kEffectQuality = 0.5f;
constexpr float kMusicQuality = 0.3f;
constexpr int kMusicChannels = 2;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeOgg(const sfxsynth::Audio& audio, float quality, const std::string& path) {
    std::string error;
    if (!KAD::writeFileAtomically(path, sfxsynth::encodeOgg(audio, quality), error))
        throw std::runtime_error("cannot write " + path + ": " + error);
}

void makeEffect(const std::string& source, const std::string& out) {
    sfxsynth::Audio audio;
    audio.samples = sfxsynth::render(sfxsynth::parseSfx(readFile(source), source), audio.rate);
    sfxsynth::fadeEnds(audio, kEffectFadeIn, kEffectFadeOut);
    sfxsynth::normalise(audio, sfxsynth::kEffectLoudness);
    writeOgg(audio, kEffectQuality, out);
}

void makeMusic(const std::string& track, const std::string& out) {
    const std::string bytes = readFile(track);
    if (bytes.size() % (2 * kMusicChannels) != 0) throw std::runtime_error(track + " holds a partial frame");
    sfxsynth::Audio audio;
    audio.channels = kMusicChannels;
    audio.samples.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto value = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                     static_cast<unsigned char>(bytes[i + 1]) << 8);
        audio.samples.push_back(static_cast<float>(value) / 32768.0f);
    }
    sfxsynth::trimSilence(audio, kSilence);
    if (audio.frames() == 0) throw std::runtime_error(track + " is silent");
    sfxsynth::fadeEnds(audio, kMusicFadeIn, kMusicFadeOut);
    sfxsynth::normalise(audio, sfxsynth::kMusicLoudness);
    writeOgg(audio, kMusicQuality, out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") return std::fputs(USAGE, stdout) < 0 ? 1 : 0;
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc != 4 || (command != "effect" && command != "music")) {
        std::fputs(USAGE, stderr);
        return MISUSE;
    }
    try {
        (command == "effect" ? makeEffect : makeMusic)(argv[2], argv[3]);
    } catch (const sfxsynth::SfxError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sfxsynth: %s\n", error.what());
        return 1;
    }
    return 0;
}
