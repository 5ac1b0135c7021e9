/*
 * Checks the sound catalogue against a fake sound and a fake store that only record what is done
 * to them. SetUp loads one XML catalogue, adds fake sounds for four of its paths and binds the
 * music and sounds groups through loadSounds. Each test then drives setVolume, playEffect,
 * startPlaylist, startChecking and update, and reads the outcome from the fakes' flags and
 * counters or from the groups findGroup returns. No device is involved, so time passes only
 * through the seconds given to update.
 */
#include "engine/audio/KCSoundCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/KISound.h"
#include "engine/audio/KISoundStore.h"

namespace KAD::test {
namespace {

// A sound that records what the catalogue does to it; finish() is its end.
struct FakeSound : KISound {
    // Returns whether the sound was already playing and counts a start only when it was not, so
    // two plays without a stop count one start.
    bool play() override {
        const bool was = playing;
        if (!playing) ++starts;
        playing = true;
        source = true;
        return was;
    }
    // Counts every call, even on a stopped sound, so the stop the catalogue issues before
    // restarting an effect shows in the count.
    void stop() override {
        ++stops;
        playing = source = false;
    }
    bool isMarkedPlaying() const override { return playing; }
    bool hasSource() const override { return source; }
    void setGain(float value) override { gain = value; }
    void setLooped(bool value) override { looped = value; }
    // Stands in for a track reaching its end; a looped sound ignores it, like one that never ends.
    void finish() {
        if (!looped) playing = source = false;
    }

    bool playing = false, source = false, looped = false;
    int starts = 0, stops = 0;
    float gain = 1.0f;
};

// Sounds by reference; a reference it does not hold cannot be loaded.
struct FakeStore : KISoundStore {
    // Records every request, found or not, with its whole flag and buffer count; only a found
    // reference counts as a use.
    KISound* acquireSound(const std::string& reference, bool whole, int bufferCount) override {
        requests.emplace_back(reference, whole, bufferCount);
        auto it = sounds.find(reference);
        if (it == sounds.end()) return nullptr;
        ++uses[reference];
        return it->second.get();
    }
    // Decrements without a floor, so a second release of one reference would show as a negative
    // count.
    void releaseSound(const std::string& reference) override { --uses[reference]; }
    FakeSound& add(const std::string& reference) { return *(sounds[reference] = std::make_unique<FakeSound>()); }

    std::map<std::string, std::unique_ptr<FakeSound>> sounds;
    std::map<std::string, int> uses;
    std::vector<std::tuple<std::string, bool, int>> requests;
};

// Entries are keyed by name, so of the two click entries only the later stays, and missing names a
// file the store never gets. The two replaced elements share a group name under different tags, so
// the tag does not matter and the later group wins. Attribute text is read loosely: 0 and false, 1
// and yes, and True all count, and 3x is read as 3.
constexpr const char* kCatalogue = R"(<root><sound>
  <group name="music">
    <track name="2_second" path="data/music b.ogg" streamed="0" cnt_buffers="4"/>
    <track name="1_first" path="data/music a.ogg" streamed="false"/>
  </group>
  <group name="sounds">
    <fx name="click" path="data/sfx old.ogg"/>
    <fx name="tick" path="data/sfx tick.ogg" streamed="yes" looped="True" cnt_buffers="3x"/>
    <fx name="click" path="data/sfx click.ogg" streamed="1" looped="no"/>
    <fx name="missing" path="data/sfx gone.ogg"/>
  </group>
  <group name="replaced"><fx name="a" path="x"/></group>
  <anything name="replaced"><fx name="b" path="y"/></anything>
</sound></root>)";

class SoundCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(document_.load_string(kCatalogue));
        // load needs no sounds, so the fakes are added after it but before loadSounds asks for
        // them.
        ASSERT_EQ(catalogue_.load(document_.child("root").child("sound")), 1);
        first_ = &store_.add("data/music a.ogg");
        second_ = &store_.add("data/music b.ogg");
        click_ = &store_.add("data/sfx click.ogg");
        tick_ = &store_.add("data/sfx tick.ogg");
        catalogue_.loadSounds("music", store_);
        catalogue_.loadSounds("sounds", store_);
    }

    pugi::xml_document document_;
    KCSoundCatalogue catalogue_;
    FakeStore store_;
    FakeSound *first_ = nullptr, *second_ = nullptr, *click_ = nullptr, *tick_ = nullptr;
};

TEST_F(SoundCatalogue, LoadReadsGroupsAndEntriesByTheFileRules) {
    KS_SOUND_GROUP* sounds = catalogue_.findGroup("sounds");
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->volume, 1.0f);
    ASSERT_EQ(sounds->entries.size(), 3u);
    const KS_SOUND_ENTRY& click = sounds->entries.at("click");
    EXPECT_EQ(click.path, "data/sfx click.ogg") << "a later entry replaces the earlier";
    EXPECT_TRUE(click.whole) << "streamed=1 means decoded whole";
    EXPECT_FALSE(click.looped);
    const KS_SOUND_ENTRY& tick = sounds->entries.at("tick");
    EXPECT_TRUE(tick.looped);
    EXPECT_EQ(tick.bufferCount, 3);
    const KS_SOUND_ENTRY& second = catalogue_.findGroup("music")->entries.at("2_second");
    EXPECT_FALSE(second.whole);
    EXPECT_EQ(second.bufferCount, 4);

    KS_SOUND_GROUP* replaced = catalogue_.findGroup("replaced");
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->entries.count("a"), 0u) << "a later group replaces the earlier";
    EXPECT_EQ(replaced->entries.count("b"), 1u);
    EXPECT_EQ(catalogue_.findGroup("nope"), nullptr);
    EXPECT_EQ(KCSoundCatalogue().findGroup("music"), nullptr);
    // A default pugi node, which holds no element, makes load return -1.
    EXPECT_EQ(catalogue_.load(pugi::xml_node()), -1);
}

TEST_F(SoundCatalogue, LoadSoundsAsksOnceForEachMissingSoundWithItsFlags) {
    using Request = std::tuple<std::string, bool, int>;
    // Requests come in entry-name order within each group: 1_first before 2_second although
    // written the other way round, then click, missing and tick. A missing cnt_buffers gives 0,
    // and the entry whose file fails is asked for like the rest.
    EXPECT_EQ(store_.requests, (std::vector<Request>{{"data/music a.ogg", false, 0},
                                                     {"data/music b.ogg", false, 4},
                                                     {"data/sfx click.ogg", true, 0},
                                                     {"data/sfx gone.ogg", false, 0},
                                                     {"data/sfx tick.ogg", true, 3}}));
    EXPECT_TRUE(tick_->looped);
    EXPECT_FALSE(click_->looped);
    EXPECT_EQ(catalogue_.findGroup("sounds")->entries.at("missing").sound, nullptr);

    store_.add("data/sfx gone.ogg");
    catalogue_.loadSounds("sounds", store_);
    // The second pass asks only for data/sfx gone.ogg: entries that already hold a sound are
    // skipped, so click's use count stays at 1.
    EXPECT_EQ(store_.requests.size(), 6u) << "only the entry without a sound asks again";
    EXPECT_EQ(store_.uses["data/sfx click.ogg"], 1);
}

TEST_F(SoundCatalogue, PlayEffectRestartsAtTheGroupVolume) {
    catalogue_.setVolume("sounds", 0.4f);
    EXPECT_EQ(catalogue_.playEffect("click"), 1);
    EXPECT_TRUE(click_->playing);
    EXPECT_EQ(click_->gain, 0.4f);
    // Each playEffect stops the sound before playing it, so two calls leave two stops and two
    // starts.
    EXPECT_EQ(catalogue_.playEffect("click"), 1);
    EXPECT_EQ(click_->starts, 2) << "a running effect starts again from the beginning";
    EXPECT_EQ(click_->stops, 2);

    EXPECT_EQ(catalogue_.playEffect("missing"), -1) << "its file could not be loaded";
    EXPECT_EQ(catalogue_.playEffect("unknown"), -1);
    EXPECT_EQ(catalogue_.playEffect("1_first"), -1) << "only the sounds group plays effects";
    EXPECT_EQ(KCSoundCatalogue().playEffect("click"), -1);
}

TEST_F(SoundCatalogue, MutedEffectsDoNotStartAndDoNotRunOnWhenUnmuted) {
    catalogue_.setVolume("sounds", 0.0f);
    EXPECT_EQ(catalogue_.playEffect("tick"), 1);
    EXPECT_FALSE(tick_->playing);
    catalogue_.setVolume("sounds", 0.8f);
    EXPECT_FALSE(tick_->playing);
}

TEST_F(SoundCatalogue, VolumeReachesTheSoundsHeardNowAndLaterOnesAtTheirStart) {
    catalogue_.playEffect("click");
    catalogue_.setVolume("sounds", 0.3f);
    EXPECT_EQ(click_->gain, 0.3f);
    EXPECT_EQ(tick_->gain, 1.0f) << "not playing: left alone";
    catalogue_.playEffect("tick");
    EXPECT_EQ(tick_->gain, 0.3f);
}

TEST_F(SoundCatalogue, PlaylistPlaysInNameOrderAndMovesOnAtTheCheckAfterATrackEnds) {
    catalogue_.startChecking(2.5f);
    ASSERT_EQ(catalogue_.startPlaylist("music"), 1);
    EXPECT_TRUE(first_->playing);
    EXPECT_FALSE(second_->playing);

    // With a 2.5 s interval, 2.6 s brings a check that finds the first track still playing. The
    // next check needs another 2.5 s: 2.4 s falls short, and 0.1 s more reaches it and moves on to
    // 2_second.
    catalogue_.update(2.6f);
    EXPECT_EQ(second_->starts, 0) << "the first track still plays";
    first_->finish();
    catalogue_.update(2.4f);
    EXPECT_EQ(second_->starts, 0) << "before the check";
    catalogue_.update(0.1f);
    EXPECT_TRUE(second_->playing);
    EXPECT_EQ(catalogue_.findGroup("music")->current, "2_second");

    second_->finish();
    catalogue_.update(2.5f);
    EXPECT_EQ(first_->starts, 2) << "after the last track, the first again";
}

TEST_F(SoundCatalogue, PlaylistRulesForLoopedSilentAndSoundlessTracks) {
    catalogue_.startChecking(2.5f);
    // A looped track never ends, so the playlist stays on it.
    catalogue_.startPlaylist("sounds");  // click, missing (no sound), tick
    EXPECT_TRUE(click_->playing);
    click_->finish();
    catalogue_.update(2.5f);
    EXPECT_TRUE(tick_->playing) << "the entry without a sound is stepped over";
    tick_->finish();
    // tick is looped, so finish leaves it playing and 10 s of checks keep the playlist on it;
    // click is not started again.
    catalogue_.update(10.0f);
    EXPECT_EQ(click_->starts, 1);

    // Muted, the playlist still starts and moves on, but plays nothing.
    catalogue_.setVolume("music", 0.0f);
    // At volume 0 startPlaylist still returns 1 and sets playlist, and the checks step through the
    // tracks silently. After unmuting, the next check plays whichever track it reaches, hence the
    // either-or test.
    EXPECT_EQ(catalogue_.startPlaylist("music"), 1);
    EXPECT_TRUE(catalogue_.findGroup("music")->playlist);
    catalogue_.update(2.5f);
    EXPECT_FALSE(first_->playing || second_->playing);
    catalogue_.setVolume("music", 0.7f);
    catalogue_.update(2.5f);
    EXPECT_TRUE(first_->playing || second_->playing) << "the next check plays again";

    // After clear the group still exists but has no entries, and startPlaylist refuses it with -1,
    // as it does an unknown group.
    catalogue_.clear("replaced");
    EXPECT_EQ(catalogue_.startPlaylist("replaced"), -1);
    EXPECT_EQ(catalogue_.startPlaylist("unknown"), -1);
}

TEST_F(SoundCatalogue, NoChecksBeforeCheckingStarts) {
    catalogue_.startPlaylist("music");
    first_->finish();
    // Without startChecking even 100 s of update never checks, so the finished first track is not
    // followed.
    catalogue_.update(100.0f);
    EXPECT_EQ(second_->starts, 0);
}

TEST_F(SoundCatalogue, ShutdownStopsReleasesAndClearsAGroup) {
    catalogue_.startPlaylist("music");
    catalogue_.stop("music");
    EXPECT_FALSE(first_->playing);
    catalogue_.release("music", store_);
    EXPECT_EQ(store_.uses["data/music a.ogg"], 0);
    EXPECT_EQ(store_.uses["data/music b.ogg"], 0);
    EXPECT_EQ(catalogue_.findGroup("music")->entries.at("1_first").sound, nullptr);
    // The entries hold no sound after the first release, so this one gives nothing back; the
    // store's unfloored count would show a second return as -1.
    catalogue_.release("music", store_);
    EXPECT_EQ(store_.uses["data/music a.ogg"], 0) << "each use is given back once";
    // clear empties the entries but keeps the group, so findGroup still finds it.
    catalogue_.clear("music");
    EXPECT_TRUE(catalogue_.findGroup("music")->entries.empty());
}

}  // namespace
}  // namespace KAD::test
