// sfxsynth as the build runs it: a source goes in, an Ogg file comes out, or a
// message naming the file and line of the mistake and no file at all.

#include "engine/audio/KCOggDecoder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status = -1;  // exit status, -1 when it did not end normally
    std::string err;
};

struct Sound {
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;  // interleaved, -1..1
};

class Sfxsynth : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/sfxsynth-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The paths are made here, without spaces or quotes, so the shell sees them as they are.
    ToolRun run(const std::string& arguments) {
        const fs::path err = folder_ / "stderr.txt";
        const std::string command =
            std::string(KAD_BIN_DIR) + "/sfxsynth " + arguments + " 2>" + err.string() + " >/dev/null";
        const int status = std::system(command.c_str());
        std::ifstream in(err);
        ToolRun result{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                       std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
        return result;
    }

    // Renders a source and decodes the result through the engine's decoder.
    ::testing::AssertionResult render(const std::string& source, Sound& sound) {
        const fs::path out = folder_ / "out.ogg";
        const ToolRun result = run("effect " + write("sound.sfx", source).string() + " " + out.string());
        if (result.status != 0)
            return ::testing::AssertionFailure() << "status " << result.status << ": " << result.err;
        return decode(out, sound);
    }

    static ::testing::AssertionResult decode(const fs::path& file, Sound& sound) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        KAD::KCOggDecoder decoder;
        if (decoder.open(bytes.data(), bytes.size()) != 1) return ::testing::AssertionFailure() << decoder.error();
        sound.channels = decoder.channels();
        sound.rate = decoder.rate();
        std::vector<std::int16_t> pcm(static_cast<std::size_t>(decoder.totalFrames() * sound.channels));
        decoder.read(reinterpret_cast<char*>(pcm.data()), pcm.size() * sizeof(std::int16_t));
        sound.samples.clear();
        for (const std::int16_t value : pcm) sound.samples.push_back(static_cast<float>(value) / 32768.0f);
        return ::testing::AssertionSuccess();
    }

    fs::path folder_;
};

// Sign changes per second of the first channel between two times; twice the
// frequency of a pure tone.
double crossingsPerSecond(const Sound& sound, double from, double to) {
    const auto first = static_cast<std::size_t>(from * sound.rate);
    const auto last = static_cast<std::size_t>(to * sound.rate);
    int crossings = 0;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float before = sound.samples[(i - 1) * sound.channels], now = sound.samples[i * sound.channels];
        if ((before < 0.0f) != (now < 0.0f)) ++crossings;
    }
    return crossings / (to - from);
}

double rms(const Sound& sound) {
    double sum = 0.0;
    for (const float sample : sound.samples) sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / static_cast<double>(sound.samples.size()));
}

TEST_F(Sfxsynth, BadSourcesNameTheLineOfTheMistakeAndWriteNothing) {
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"pitch 440\n", "1: 'pitch' comes before any voice"},
        {"# nothing\n\n", "1: no voice"},
        {"voice saw\n", "1: unknown wave 'saw' (sine, triangle, square, noise, bell)"},
        {"voice sine\n  pitch 440\n  volume 1\n", "3: unknown statement 'volume'"},
        {"voice sine\n  pitch 440\n  pitch 220\n", "3: second 'pitch' in this voice"},
        {"voice sine\n  pitch 10\n", "2: 10 is out of range (20 to 20000)"},
        {"voice sine\n  pitch H4\n", "2: 'H4' is not a number"},
        {"voice sine\n  pitch 440 to\n", "2: 'pitch' takes FREQ [to FREQ]"},
        {"voice sine\n  pitch 440\n  length 0\n", "3: 0 is out of range (above 0, up to 5)"},
        {"voice sine\n  pitch 440\n  gain 1e999\n", "3: '1e999' is not a number"},
        {"voice sine\n  pitch 440\n  envelope 0.01 0.1 2 0.1\n", "3: 2 is out of range (0 to 1)"},
        {"voice sine\n  pitch 440\n  fm 2 1\n", "3: 'fm' belongs to bell voices"},
        // Whole-voice mistakes point at the voice, even when found at the next one.
        {"voice sine\n  length 0.1\nvoice noise\n", "1: the voice has no pitch"},
        {"voice sine\n  pitch 440\nvoice noise\n  pitch 440\n", "3: a noise voice has no pitch"},
        {"voice sine at 4.5\n  pitch 440\n  length 1\n", "1: the voice ends past the 5 s limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const fs::path source = write("bad.sfx", c.source), out = folder_ / "bad.ogg";
        const ToolRun result = run("effect " + source.string() + " " + out.string());
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, source.string() + ":" + c.message + "\n");
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(Sfxsynth, MisuseAndUnreadableFilesEndWithTheirOwnStatus) {
    EXPECT_EQ(run("").status, 2);
    EXPECT_EQ(run("effect only-one.sfx").status, 2);
    EXPECT_EQ(run("render a.sfx b.ogg").status, 2);
    const ToolRun missing = run("effect " + (folder_ / "none.sfx").string() + " " + (folder_ / "x.ogg").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

// A pure tone crosses zero twice per period, so the count tells its pitch,
// whichever way the pitch was written.
TEST_F(Sfxsynth, ToneSoundsAtItsWrittenPitch) {
    const struct {
        const char* pitch;
        double hertz;
    } cases[] = {{"440", 440.0}, {"A5", 880.0}, {"F#4", 369.99}, {"Bb3", 233.08}, {"C4", 261.63}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        Sound sound;
        ASSERT_TRUE(render(std::string("voice sine\n  pitch ") + c.pitch + "\n  length 1\n", sound));
        EXPECT_EQ(sound.channels, 1);
        EXPECT_EQ(sound.rate, 44100);
        EXPECT_NEAR(static_cast<double>(sound.samples.size()) / sound.rate, 1.01, 0.01) << "held 1 s, released 0.01 s";
        EXPECT_NEAR(crossingsPerSecond(sound, 0.1, 0.9), 2.0 * c.hertz, 0.01 * c.hertz);
    }
}

TEST_F(Sfxsynth, GlideMovesFromTheFirstPitchToTheSecond) {
    Sound sound;
    ASSERT_TRUE(render("voice triangle\n  pitch 200 to 800\n  length 1\n", sound));
    // The glide is even in pitch: halfway through it has risen one octave of two.
    EXPECT_NEAR(crossingsPerSecond(sound, 0.45, 0.55), 2.0 * 400.0, 16.0);
    // Over the last tenth the pitch averages 200 * (4 - 4^0.9) / (0.1 ln 4), about 747 Hz.
    EXPECT_NEAR(crossingsPerSecond(sound, 0.9, 1.0), 2.0 * 747.0, 30.0);
}

// Sounds of any make-up come out at one loudness, beginning and ending at silence.
TEST_F(Sfxsynth, QuietAndLoudSourcesComeOutEquallyLoudAndFadedAtTheEnds) {
    Sound quiet, loud;
    ASSERT_TRUE(render("voice sine\n  pitch 440\n  length 0.5\n  gain 0.05\n", quiet));
    ASSERT_TRUE(render("voice square\n  pitch 440\n  length 0.5\n  envelope 0 0 1 0\n", loud));
    EXPECT_NEAR(20.0 * std::log10(rms(quiet) / rms(loud)), 0.0, 1.0);
    for (const Sound* sound : {&quiet, &loud}) {
        EXPECT_LT(std::abs(sound->samples.front()), 0.01f);
        EXPECT_LT(std::abs(sound->samples.back()), 0.01f);
    }
}

// A rendered track comes as 16-bit stereo; what the synthesiser left silent
// before the first note goes, and the level comes down to the music's.
TEST_F(Sfxsynth, MusicIsTrimmedFadedAndQuieterThanEffects) {
    constexpr int kRate = 44100;
    std::string pcm(static_cast<std::size_t>(kRate) * 4, '\0');  // a second of silence
    for (int i = 0; i < 2 * kRate; ++i) {
        const auto value = static_cast<std::int16_t>(20000.0 * std::sin(2.0 * 3.141592653589793 * 330.0 * i / kRate));
        for (int channel = 0; channel < 2; ++channel) {
            pcm.push_back(static_cast<char>(value & 0xff));
            pcm.push_back(static_cast<char>((value >> 8) & 0xff));
        }
    }
    const fs::path track = folder_ / "track.ogg", effect = folder_ / "effect.ogg";
    ASSERT_EQ(run("music " + write("track.raw", pcm).string() + " " + track.string()).status, 0);
    ASSERT_EQ(run("effect " + write("tone.sfx", "voice sine\n pitch 330\n length 2\n").string() + " " + effect.string())
                  .status,
              0);
    Sound music, tone;
    ASSERT_TRUE(decode(track, music));
    ASSERT_TRUE(decode(effect, tone));
    EXPECT_EQ(music.channels, 2);
    EXPECT_NEAR(static_cast<double>(music.samples.size()) / 2 / kRate, 2.0, 0.01) << "the silence is gone";
    EXPECT_LT(std::abs(music.samples.front()), 0.01f);
    EXPECT_LT(std::abs(music.samples.back()), 0.01f);
    EXPECT_LT(20.0 * std::log10(rms(music) / rms(tone)), -10.0);

    EXPECT_EQ(run("music " + write("odd.raw", "abc").string() + " " + track.string()).status, 1);
}

}  // namespace
