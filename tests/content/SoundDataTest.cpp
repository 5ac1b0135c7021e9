// The sounds as the build made them: the catalogue names every sound the game
// plays, each file decodes through the engine's decoder, and each effect is
// short, starts and ends silently and is as loud as the others, with the
// music well below them.

#include "BuiltResources.h"

#include "engine/audio/KCOggDecoder.h"
#include "engine/audio/KCSoundCatalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace {

// Loudness as the RMS of the loudest 20 ms, in dB below full scale; effects
// are made to one level of it.
constexpr double kEffectLoudness = -18.0;
constexpr double kLoudnessTolerance = 1.0;
// Music must not cover the effects even at its loudest moment.
constexpr double kMusicBelowEffects = 10.0;
// Larger first or last samples are heard as a click when the sound starts or stops.
constexpr float kEdge = 0.03f;

struct Decoded {
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;  // interleaved, -1..1

    // How long the sound plays, counted from its samples: a property of the
    // file, the same on any machine, not a time measured while testing.
    double playingSeconds() const { return static_cast<double>(samples.size()) / channels / rate; }
};

double loudestWindowDb(const Decoded& sound) {
    const auto window = static_cast<std::size_t>(0.02 * sound.rate) * sound.channels;
    if (sound.samples.size() < window || window == 0) return -120.0;
    double sum = 0.0, loudest = 0.0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        sum += static_cast<double>(sound.samples[i]) * sound.samples[i];
        if (i >= window) sum -= static_cast<double>(sound.samples[i - window]) * sound.samples[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    return 10.0 * std::log10(std::max(loudest / window, 1e-12));
}

class SoundFiles : public BuiltResources {
protected:
    void SetUp() override {
        BuiltResources::SetUp();
        for (const char* repository : {"data/share/main/other", "data/share/sound", "data/share/music"})
            ASSERT_EQ(cache.mount(repository), 1) << "cannot mount \"" << repository << "\"";
        const pugi::xml_document* document = xml("data/share/main/other sound.xml");
        ASSERT_NE(document, nullptr) << "no sound catalogue";
        ASSERT_EQ(catalogue.load(document->child("sound")), 1);
    }

    const std::map<std::string, KAD::KS_SOUND_ENTRY>& entries(const char* group) {
        static const std::map<std::string, KAD::KS_SOUND_ENTRY> none;
        const KAD::KS_SOUND_GROUP* found = catalogue.findGroup(group);
        return found != nullptr ? found->entries : none;
    }

    // The whole file of a catalogue entry through the engine's decoder.
    ::testing::AssertionResult decode(const KAD::KS_SOUND_ENTRY& entry, Decoded& out) {
        const std::string path = fileOf(entry.path);
        if (path.empty()) return ::testing::AssertionFailure() << "no file for \"" << entry.path << "\"";
        std::ifstream in(path, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        KAD::KCOggDecoder decoder;
        if (decoder.open(bytes.data(), bytes.size()) != 1)
            return ::testing::AssertionFailure() << path << ": " << decoder.error();
        out.channels = decoder.channels();
        out.rate = decoder.rate();
        std::vector<std::int16_t> pcm(static_cast<std::size_t>(decoder.totalFrames() * out.channels));
        const long bytesRead = decoder.read(reinterpret_cast<char*>(pcm.data()), pcm.size() * sizeof(std::int16_t));
        if (bytesRead != static_cast<long>(pcm.size() * sizeof(std::int16_t)))
            return ::testing::AssertionFailure() << path << ": decoded " << bytesRead << " bytes of " << pcm.size() * 2;
        out.samples.clear();
        for (const std::int16_t value : pcm) out.samples.push_back(static_cast<float>(value) / 32768.0f);
        return ::testing::AssertionSuccess();
    }

    KAD::KCSoundCatalogue catalogue;
};

// Every effect the game and its windows play by name, with the longest it may
// last: clicks answer every move and must not pile up; rewards and fanfares
// may ring for a moment.
const std::map<std::string, double>& playedEffects() {
    constexpr double kClick = 0.15, kReward = 1.5, kFanfare = 2.5;
    static const std::map<std::string, double> effects = {
        {"fulltileclick", kClick}, {"emptytileclick", kClick}, {"cross", kClick},   {"error", kClick},
        {"click", kClick},         {"click_soft", kClick},     {"tick", kClick},    {"page", kReward},
        {"open", kReward},         {"close", kReward},         {"hint", kReward},   {"bonus", kReward},
        {"buy", kReward},          {"heart", kReward},         {"star", kReward},   {"levelshow", kReward},
        {"levelloose", kReward},   {"levelwin", kFanfare},     {"trophy", kFanfare}};
    return effects;
}

}  // namespace

TEST_F(SoundFiles, CatalogueNamesEveryEffectThePlayHearsAndAPlaylistOfTracks) {
    const auto& effects = entries("sounds");
    for (const auto& [name, longest] : playedEffects())
        EXPECT_TRUE(effects.count(name)) << "no effect \"" << name << "\"";
    for (const auto& [name, entry] : effects) {
        // A streamed effect would start late and could not restart at once.
        EXPECT_TRUE(entry.whole) << name << " is not decoded whole";
        EXPECT_FALSE(entry.looped) << name << " would never stop";
    }
    const auto& music = entries("music");
    EXPECT_GE(music.size(), 3u);
    for (const auto& [name, entry] : music) {
        EXPECT_FALSE(entry.whole) << name << " would be decoded whole into memory";
        // A looped track never ends, and the playlist would stay on it for good.
        EXPECT_FALSE(entry.looped) << name;
    }
}

TEST_F(SoundFiles, EffectsAreShortSilentAtBothEndsAndEquallyLoud) {
    for (const auto& [name, entry] : entries("sounds")) {
        SCOPED_TRACE(name);
        Decoded sound;
        ASSERT_TRUE(decode(entry, sound));
        ASSERT_FALSE(sound.samples.empty());
        const auto limit = playedEffects().find(name);
        if (limit != playedEffects().end()) {
            EXPECT_LT(sound.playingSeconds(), limit->second);
        }
        EXPECT_LT(std::abs(sound.samples.front()), kEdge) << "clicks as it starts";
        EXPECT_LT(std::abs(sound.samples.back()), kEdge) << "clicks as it stops";
        EXPECT_NEAR(loudestWindowDb(sound), kEffectLoudness, kLoudnessTolerance);
    }
}

TEST_F(SoundFiles, TracksLastMinutesAndStayWellBelowTheEffects) {
    for (const auto& [name, entry] : entries("music")) {
        SCOPED_TRACE(name);
        Decoded track;
        ASSERT_TRUE(decode(entry, track));
        EXPECT_EQ(track.channels, 2);
        EXPECT_GE(track.playingSeconds(), 60.0);
        EXPECT_LE(track.playingSeconds(), 180.0);
        EXPECT_LT(std::abs(track.samples.front()), kEdge);
        EXPECT_LT(std::abs(track.samples.back()), kEdge);
        const double loudness = loudestWindowDb(track);
        EXPECT_LE(loudness, kEffectLoudness - kMusicBelowEffects);
        // Not so quiet that it is lost under the game's own gain.
        EXPECT_GE(loudness, kEffectLoudness - 2.0 * kMusicBelowEffects - kLoudnessTolerance);
    }
}
