/*
 * Exercises the sound system on the null OpenAL device that the SoundSystemTest fixture opens,
 * with Ogg tones made at run time. Most tests feed playback themselves through pump, which calls
 * updateSounds, and poll with eventually until a sound ends or moves far enough. The others start
 * the system's thread and let it do the feeding. Besides playback, the tests cover the source
 * limit, bad input, destroying a sound while the thread runs, shutting down during a stream, and a
 * system that never opened a device.
 */
#include "engine/audio/KCSoundSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "OggTone.h"
#include "SoundTestSupport.h"

namespace KAD::test {
namespace {

using namespace std::chrono_literals;

class KCSoundSystemPlay : public SoundSystemTest {
protected:
    // Stands in for the system's thread in tests that do not start it.
    void pump() { sound_->updateSounds(); }
    // Pumps on each poll so the sound is fed and ended without the thread.
    bool playsToItsEnd(KCSound* s) {
        return eventually([&] {
            pump();
            return !s->isMarkedPlaying();
        });
    }
};

TEST_F(KCSoundSystemPlay, WholeAndStreamedSoundsPlayOnceAndGiveBackTheirSource) {
    // Covers all four combinations of whole or streamed and mono or stereo, each with a fresh 0.15
    // s tone, so only one source is in use at a time.
    for (bool whole : {true, false}) {
        for (int channels : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "whole " << whole << ", channels " << channels);
            KCSound* s = make(makeOggTone({.channels = channels, .seconds = 0.15}), whole);
            ASSERT_NE(s, nullptr) << sound_->lastError();
            EXPECT_FALSE(s->play()) << "not playing before";
            EXPECT_TRUE(s->isPlaying());
            EXPECT_TRUE(s->play()) << "already playing";
            EXPECT_EQ(sound_->sourcesInUse(), 1);
            ASSERT_TRUE(playsToItsEnd(s));
            EXPECT_FALSE(s->hasSource());
            EXPECT_EQ(sound_->sourcesInUse(), 0);
            EXPECT_EQ(s->position(), 0) << "an ended sound starts over next time";
        }
    }
}

TEST_F(KCSoundSystemPlay, LongStreamIsRefilledBeyondItsTwoBuffers) {
    // 1.5 s of stereo is about six buffers: it only ends if the refills work.
    KCSound* s = make(makeOggTone({.channels = 2, .seconds = 1.5}), false);
    ASSERT_NE(s, nullptr);
    s->play();
    // Pumps until the position has gone well past the two first buffers, then expects the stream
    // still to be playing and to reach its end.
    ASSERT_TRUE(eventually([&] {
        pump();
        return s->position() > 4 * 12000;
    }));
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(playsToItsEnd(s));
}

TEST_F(KCSoundSystemPlay, LoopedSoundsKeepPlayingPastTheirEnd) {
    for (bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "whole" : "streamed");
        KCSound* s = make(makeOggTone({.seconds = 0.1}), whole);
        ASSERT_NE(s, nullptr);
        // A 0.1 s tone pumped for 400 ms would have ended several times over if looping did not
        // hold it; turning looping off lets the current pass run out.
        s->setLooped(true);
        s->play();
        pumpFor([&] { pump(); }, 400ms);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_TRUE(s->isMarkedPlaying());
        s->setLooped(false);
        EXPECT_TRUE(playsToItsEnd(s)) << "ends once it is no longer looped";
    }
}

TEST_F(KCSoundSystemPlay, StopRewindsAndPlayStartsAgain) {
    KCSound* s = make(makeOggTone({.channels = 2, .seconds = 2.0}), false);
    ASSERT_NE(s, nullptr);
    s->play();
    ASSERT_TRUE(eventually([&] {
        pump();
        return s->position() > 3 * 12000;
    }));
    // Stops well into the 2 s stream, so a missing rewind would leave the position far past the
    // start.
    s->stop();
    EXPECT_FALSE(s->isMarkedPlaying());
    EXPECT_FALSE(s->hasSource());
    EXPECT_EQ(s->position(), 0);
    EXPECT_EQ(sound_->sourcesInUse(), 0);
    EXPECT_FALSE(s->play());
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->position(), 2 * 12000) << "two fresh buffers from the start";
}

TEST_F(KCSoundSystemPlay, SeventeenthSoundStaysSilentUntilStoppedAndPlayedAgain) {
    std::vector<KCSound*> sounds;
    // One looped sound more than there are sources: looping keeps each earlier sound on its
    // source, so the last one is marked playing but gets none.
    for (int i = 0; i < KCSoundSystem::kMaxSources + 1; ++i) {
        sounds.push_back(make(makeOggTone({.seconds = 0.1}), true));
        ASSERT_NE(sounds.back(), nullptr);
        sounds.back()->setLooped(true);
        sounds.back()->play();
    }
    KCSound* extra = sounds.back();
    EXPECT_EQ(sound_->sourcesInUse(), KCSoundSystem::kMaxSources);
    EXPECT_TRUE(extra->isMarkedPlaying());
    EXPECT_FALSE(extra->hasSource());

    // Freeing a source and pumping leaves the extra sound without one; only a fresh play after its
    // stop claims the free source.
    sounds.front()->stop();
    pump();
    EXPECT_FALSE(extra->hasSource()) << "a freed source does not start the silent one";
    EXPECT_TRUE(extra->play()) << "still counts as playing";

    extra->stop();
    EXPECT_FALSE(extra->isMarkedPlaying());
    EXPECT_FALSE(extra->play());
    EXPECT_TRUE(extra->hasSource());
}

TEST_F(KCSoundSystemPlay, GainReachesOnlyASoundWithASource) {
    KCSound* s = make(makeOggTone({.seconds = 0.5}), true);
    ASSERT_NE(s, nullptr);
    s->setGain(0.5f);  // no source yet: nothing to set, nothing breaks
    s->play();
    s->setGain(0.25f);
    s->setGain(-1.0f);  // below silence is silence, not an OpenAL error
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(KCSoundSystemPlay, BadFilesGiveNoSoundAndAReason) {
    const auto good = makeOggTone({.seconds = 0.2});
    // A file cut to its first 50 bytes, plain text and a three-channel tone are each refused,
    // whole and streamed alike, and none is counted by soundCount.
    const std::vector<unsigned char> cut(good.begin(), good.begin() + 50);
    const std::vector<unsigned char> text = {'n', 'o', 't', ' ', 'o', 'g', 'g'};
    for (bool whole : {true, false}) {
        EXPECT_EQ(make(cut, whole), nullptr);
        EXPECT_FALSE(sound_->lastError().empty());
        EXPECT_EQ(make(text, whole), nullptr);
        EXPECT_EQ(make(makeOggTone({.channels = 3}), whole), nullptr);
    }
    EXPECT_EQ(sound_->soundCount(), 0u);
}

// Destroys a stream that the running thread is feeding, then wipes and frees its bytes and waits
// for more than three further passes. Any later read of those bytes by the thread then reaches
// freed memory.
TEST_F(KCSoundSystemPlay, DestroyingAStreamingSoundStopsTheThreadReadingIt) {
    sound_->startThread();
    // Stored straight in files_ rather than through make, so the test holds the vector and can
    // free its bytes.
    files_.push_back(std::make_unique<std::vector<unsigned char>>(makeOggTone({.channels = 2, .seconds = 3.0})));
    auto& bytes = *files_.back();
    KCSound* s = sound_->makeSound(bytes.data(), bytes.size(), 0, false);
    ASSERT_NE(s, nullptr);
    s->play();
    ASSERT_TRUE(eventually([&] { return s->position() > 3 * 12000; }));
    EXPECT_EQ(sound_->destroySound(s), 1);
    EXPECT_EQ(sound_->sourcesInUse(), 0);
    // The bytes go right after the destroy; the sanitizer catches any read.
    bytes = std::vector<unsigned char>(bytes.size(), 0);
    bytes.clear();
    bytes.shrink_to_fit();
    const unsigned long passes = sound_->threadPasses();
    EXPECT_TRUE(eventually([&] { return sound_->threadPasses() > passes + 3; }));
    EXPECT_EQ(sound_->destroySound(s), -1) << "already gone";
}

TEST_F(KCSoundSystemPlay, ThreadStartsOnceStopsAndJoins) {
    EXPECT_FALSE(sound_->threadRunning());
    // A second startThread while the thread runs is accepted; after stopThread the pass counter
    // stays put, and a new start resumes it.
    sound_->startThread();
    sound_->startThread();
    EXPECT_TRUE(sound_->threadRunning());
    EXPECT_TRUE(eventually([&] { return sound_->threadPasses() > 2; }));
    sound_->stopThread();
    EXPECT_FALSE(sound_->threadRunning());
    const unsigned long passes = sound_->threadPasses();
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(sound_->threadPasses(), passes) << "no pass after the join";
    sound_->startThread();
    EXPECT_TRUE(eventually([&] { return sound_->threadPasses() > passes + 2; }));
}

TEST_F(KCSoundSystemPlay, TheThreadAloneFeedsAndEndsSounds) {
    sound_->startThread();
    KCSound* streamed = make(makeOggTone({.channels = 2, .seconds = 0.8}), false);
    KCSound* once = make(makeOggTone({.seconds = 0.1}), true);
    ASSERT_NE(streamed, nullptr);
    ASSERT_NE(once, nullptr);
    streamed->play();
    once->play();
    // No pump here: only the running thread can refill the stream and end both sounds so the
    // condition turns true.
    EXPECT_TRUE(eventually([&] { return !streamed->isMarkedPlaying() && !once->isMarkedPlaying(); }));
    EXPECT_EQ(sound_->sourcesInUse(), 0);
}

TEST_F(KCSoundSystemPlay, ClosingWhileAStreamPlaysEndsAndSilencesEverySound) {
    sound_->startThread();
    KCSound* music = make(makeOggTone({.channels = 2, .seconds = 5.0}), false);
    ASSERT_NE(music, nullptr);
    music->setLooped(true);
    music->play();
    ASSERT_TRUE(eventually([&] { return music->position() > 3 * 12000; }));

    // close is called from another thread while the looped stream keeps the system's thread busy,
    // and it gets 5 s to finish.
    auto closing = std::async(std::launch::async, [&] { sound_->close(); });
    ASSERT_EQ(closing.wait_for(5s), std::future_status::ready) << "shutdown hangs";
    EXPECT_FALSE(sound_->threadRunning());
    EXPECT_FALSE(sound_->hasDevice());
    EXPECT_FALSE(music->isMarkedPlaying());
    EXPECT_FALSE(music->play()) << "a closed system plays nothing";
    // After close the sound object still exists, and destroySound reports success for it.
    EXPECT_EQ(sound_->destroySound(music), 1);
}

TEST(KCSoundSystemWithoutDevice, EverySoundCallIsAHarmlessNoOp) {
    // makeSound still checks the data, so a good tone yields a sound and junk yields null, while
    // play returns false and the other calls do nothing.
    KCSoundSystem silent;  // never opened: the state a failed open leaves
    const auto file = makeOggTone({.seconds = 0.2});
    KCSound* s = silent.makeSound(file.data(), file.size(), 0, true);
    ASSERT_NE(s, nullptr) << "sounds are still made";
    EXPECT_FALSE(s->play());
    EXPECT_FALSE(s->isMarkedPlaying());
    EXPECT_FALSE(s->isPlaying());
    s->setGain(0.5f);
    s->setLooped(true);
    s->stop();
    silent.updateSounds();
    silent.startThread();
    EXPECT_FALSE(silent.threadRunning());
    const std::vector<unsigned char> junk(100, 1);
    EXPECT_EQ(silent.makeSound(junk.data(), junk.size(), 0, false), nullptr) << "bad data still fails";
    EXPECT_EQ(silent.destroySound(s), 1);
    silent.close();
}

}  // namespace
}  // namespace KAD::test
