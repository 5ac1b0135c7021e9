/*
 * Checks that catalogue entries loaded through KCCacheSoundStore become sounds in the sound
 * system, made from files in a mounted resource folder, and that giving them back and collecting
 * the cache frees them. The fixture writes two generated tones and a broken file into a folder
 * named after the process id and removes it afterwards. The test loads the catalogue, loads both
 * groups through the store, plays an effect and a playlist, then stops, releases and collects in
 * that order before counting the sounds left.
 */
#include "engine/audio/KCCacheSoundStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "OggTone.h"
#include "SoundTestSupport.h"
#include "engine/audio/KCSoundCatalogue.h"
#include "engine/resources/KCResourceCache.h"

namespace KAD::test {
namespace {

namespace fs = std::filesystem;

// The catalogue over the real resource cache and sound system: files in a
// resource folder become playing sounds, and go again when given back.
class CacheSoundStore : public SoundSystemTest {
protected:
    void SetUp() override {
        SoundSystemTest::SetUp();
        root_ = fs::temp_directory_path() / ("kad-sound-cache-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "data/sfx");
        write(root_ / "data/sfx/click.ogg", makeOggTone({.seconds = 1.0}));
        write(root_ / "data/sfx/music.ogg", makeOggTone({.channels = 2, .seconds = 1.0}));
        // Six bytes that begin with the Ogg capture pattern and hold nothing after it, so the
        // entry naming this file loads no sound.
        write(root_ / "data/sfx/broken.ogg", {'O', 'g', 'g', 'S', 0, 0});
    }
    void TearDown() override {
        SoundSystemTest::TearDown();
        fs::remove_all(root_);
    }
    static void write(const fs::path& path, const std::vector<unsigned char>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path root_;
};

TEST_F(CacheSoundStore, CatalogueSoundsComeFromTheCacheAndGoBackToIt) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<sound>
      <group name="sounds">
        <fx name="click" path="data/sfx click.ogg" streamed="1"/>
        <fx name="broken" path="data/sfx broken.ogg" streamed="1"/>
      </group>
      <group name="music"><track name="a" path="data/sfx music.ogg"/></group>
    </sound>)"));
    // The cache is built over the temporary root and the fixture's sound system, so every sound it
    // creates is counted by soundCount below.
    KCResourceCache cache(root_.string() + "/", nullptr, sound_.get());
    ASSERT_EQ(cache.mount("data/sfx"), 1);
    KCCacheSoundStore store(cache);
    KCSoundCatalogue catalogue;
    ASSERT_EQ(catalogue.load(document.child("sound")), 1);
    catalogue.loadSounds("sounds", store);
    catalogue.loadSounds("music", store);
    // Three entries are loaded but only two files decode: click and the music track.
    EXPECT_EQ(sound_->soundCount(), 2u) << "the broken file gives no sound";

    auto* click = static_cast<KCSound*>(catalogue.findGroup("sounds")->entries.at("click").sound);
    auto* music = static_cast<KCSound*>(catalogue.findGroup("music")->entries.at("a").sound);
    ASSERT_NE(click, nullptr);
    ASSERT_NE(music, nullptr);
    // The catalogue marks click streamed="1", yet it is expected whole, while the music track has
    // no streamed attribute and is expected not whole.
    EXPECT_TRUE(click->whole());
    EXPECT_FALSE(music->whole());
    EXPECT_EQ(catalogue.playEffect("click"), 1);
    EXPECT_TRUE(click->isPlaying());
    EXPECT_EQ(catalogue.startPlaylist("music"), 1);
    EXPECT_TRUE(music->isPlaying());

    // Both groups are stopped before they are released, and released before the collect.
    catalogue.stop("music");
    catalogue.stop("sounds");
    catalogue.release("music", store);
    catalogue.release("sounds", store);
    cache.collect();
    // Giving the sounds back alone is not checked; the count must reach zero only after collect.
    EXPECT_EQ(sound_->soundCount(), 0u) << "a collect frees the sounds given back";
}

}  // namespace
}  // namespace KAD::test
