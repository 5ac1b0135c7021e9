// Renders through OpenAL Soft's wave-writer backend, so a sound system that
// runs without error but never reaches the output fails here. OpenAL reads its
// configuration once per process, so the rendering runs in a child process of
// this test program with the wave backend configured.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "OggTone.h"
#include "SoundTestSupport.h"
#include "engine/audio/KCSoundSystem.h"

namespace KAD::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kChildFlag = "KAD_WAVE_CHILD";
constexpr double kToneSeconds = 0.5;
constexpr float kToneAmplitude = 0.5f;

struct Rendering {
    long rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

std::uint32_t le32(const std::vector<char>& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Reads a 16-bit PCM WAV file as the wave backend writes it. The data size
// in the header may still be unset, so the data runs to the end of the file.
Rendering readWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Rendering r;
    std::size_t at = 12;
    while (b.size() >= 12 && at + 8 <= b.size()) {
        const std::string id(b.data() + at, 4);
        const std::uint32_t size = le32(b, at + 4);
        if (id == "fmt ") {
            r.channels = static_cast<unsigned char>(b[at + 10]);
            r.rate = static_cast<long>(le32(b, at + 12));
        } else if (id == "data") {
            const std::size_t bytes = b.size() - (at + 8);
            r.samples.resize(bytes / 2);
            std::memcpy(r.samples.data(), b.data() + at + 8, r.samples.size() * 2);
            break;
        }
        at += 8 + size;
    }
    return r;
}

struct Heard {
    double seconds = 0;  // from the first to the last loud sample
    double rms = 0;      // level over that span, 1 = full scale
};

Heard listen(const Rendering& r) {
    const auto frames = static_cast<long>(r.samples.size()) / r.channels;
    long first = -1, last = -1;
    for (long f = 0; f < frames; ++f) {
        for (int c = 0; c < r.channels; ++c) {
            if (std::abs(r.samples[f * r.channels + c]) > 1000) {
                if (first < 0) first = f;
                last = f;
            }
        }
    }
    Heard h;
    if (first < 0) return h;
    double sum = 0;
    for (long i = first * r.channels; i < (last + 1) * r.channels; ++i) {
        const double v = r.samples[i] / 32768.0;
        sum += v * v;
    }
    h.seconds = static_cast<double>(last - first + 1) / static_cast<double>(r.rate);
    h.rms = std::sqrt(sum / static_cast<double>((last - first + 1) * r.channels));
    return h;
}

TEST(KCSoundOutput, RenderChild) {
    const char* mode = childMode(kChildFlag);
    if (mode == nullptr) GTEST_SKIP() << "runs only as the child of PlayedToneReachesTheOutput";
    KCSoundSystem sound;
    ASSERT_EQ(sound.openDevice(), 1);
    const auto file = makeOggTone({.channels = mode[0] - '0', .seconds = kToneSeconds, .amplitude = kToneAmplitude});
    KCSound* tone = sound.makeSound(file.data(), file.size(), 0, mode[1] == 'w');
    ASSERT_NE(tone, nullptr);
    sound.startThread();
    // A moment of silence first, so the tone's start is seen in the output.
    std::this_thread::sleep_for(100ms);
    tone->play();
    ASSERT_TRUE(eventually([&] { return !tone->isMarkedPlaying(); }));
    std::this_thread::sleep_for(200ms);
    sound.close();
}

TEST(KCSoundOutput, PlayedToneReachesTheOutputWithItsLengthAndLevel) {
    if (childMode(kChildFlag) != nullptr) GTEST_SKIP();
    const auto dir = std::filesystem::temp_directory_path() / ("kad-wave-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto wav = dir / "out.wav";
    const auto conf = dir / "alsoft.conf";
    std::ofstream(conf) << "[general]\nfrequency = 44100\nchannels = stereo\n"
                           "sample-type = int16\n[wave]\nfile = "
                        << wav.string() << "\n";

    for (int channels : {1, 2}) {
        for (bool whole : {true, false}) {
            SCOPED_TRACE(testing::Message() << "channels " << channels << (whole ? " whole" : " streamed"));
            std::filesystem::remove(wav);
            const std::string mode = std::to_string(channels) + (whole ? "w" : "s");
            ASSERT_EQ(
                runTestInChild("KCSoundOutput.RenderChild", {"ALSOFT_CONF=" + conf.string(), "ALSOFT_DRIVERS=wave",
                                                             std::string(kChildFlag) + "=" + mode}),
                0);
            const Rendering r = readWav(wav);
            ASSERT_EQ(r.channels, 2);
            ASSERT_EQ(r.rate, 44100);
            const Heard h = listen(r);
            EXPECT_NEAR(h.seconds, kToneSeconds, 0.03);
            // A stereo source is not placed in space and keeps its level; a mono
            // one is attenuated by its distance from the listener but still heard.
            const double toneRms = kToneAmplitude / std::sqrt(2.0);
            if (channels == 2) {
                EXPECT_NEAR(h.rms, toneRms, 0.05);
            } else {
                EXPECT_GT(h.rms, 0.1 * toneRms);
                EXPECT_LT(h.rms, toneRms);
            }
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace KAD::test
