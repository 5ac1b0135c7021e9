/*
 * Tests KCOggDecoder on Ogg Vorbis tones made by makeOggTone. open reports channels, rate and
 * frame count; read fills 16-bit PCM bytes up to the capacity given and returns 0 at the end; and
 * rewind goes back to the first sample. open refuses input it cannot play with a code and a
 * non-empty error, after which read returns a negative count. Every byte count here is frames
 * times channels times two.
 */
#include "engine/audio/KCOggDecoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "OggTone.h"

namespace KAD::test {
namespace {

TEST(KCOggDecoder, ReadsMonoAndStereoLayoutAndWholeLength) {
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const auto file = makeOggTone({.channels = channels, .rate = 22050, .seconds = 0.5});
        KCOggDecoder decoder;
        ASSERT_EQ(decoder.open(file.data(), file.size()), 1);
        EXPECT_EQ(decoder.channels(), channels);
        EXPECT_EQ(decoder.rate(), 22050);
        // Half a second at 22050 Hz is 11025 frames.
        EXPECT_EQ(decoder.totalFrames(), 11025);

        // The buffer is 4096 bytes larger than the sound, so the first read returns the whole
        // length, e.g. 11025 * 2 * 2 = 44100 bytes for stereo, and the second returns 0.
        std::vector<char> pcm(static_cast<std::size_t>(decoder.totalFrames() * channels * 2) + 4096);
        EXPECT_EQ(decoder.read(pcm.data(), pcm.size()), decoder.totalFrames() * channels * 2);
        EXPECT_EQ(decoder.read(pcm.data(), pcm.size()), 0) << "the end reads as 0 bytes";
    }
}

TEST(KCOggDecoder, RewindStartsOverFromTheFirstSample) {
    const auto file = makeOggTone({.seconds = 0.3});
    KCOggDecoder decoder;
    ASSERT_EQ(decoder.open(file.data(), file.size()), 1);
    std::vector<char> first(4000), again(4000);
    ASSERT_EQ(decoder.read(first.data(), first.size()), 4000);
    ASSERT_EQ(decoder.read(again.data(), again.size()), 4000);
    // After 8000 bytes the position is 4000: the default tone is one channel, as the byte count
    // checked in the last test shows, so the position counts frames, not bytes.
    EXPECT_EQ(decoder.position(), 4000);
    ASSERT_TRUE(decoder.rewind());
    EXPECT_EQ(decoder.position(), 0);
    ASSERT_EQ(decoder.read(again.data(), again.size()), 4000);
    // The first 4000 bytes after rewind must equal the first 4000 bytes ever read.
    EXPECT_EQ(first, again);
}

TEST(KCOggDecoder, ReadStopsAtTheCapacityGiven) {
    const auto file = makeOggTone({.channels = 2, .seconds = 0.3});
    KCOggDecoder decoder;
    ASSERT_EQ(decoder.open(file.data(), file.size()), 1);
    std::vector<char> pcm(1000 + 64, '\x7f');
    EXPECT_EQ(decoder.read(pcm.data(), 1000), 1000);
    // The byte just past the capacity keeps its 0x7f filler.
    EXPECT_EQ(pcm[1000], '\x7f') << "nothing is written past the capacity";
}

TEST(KCOggDecoder, RefusesWhatItCannotPlayWithAClearReason) {
    const auto good = makeOggTone({.seconds = 0.2});
    const auto surround = makeOggTone({.channels = 3, .seconds = 0.2});
    std::vector<unsigned char> notOgg(good.size(), 0x5a);
    std::vector<unsigned char> headerOnly(good.begin(), good.begin() + 40);
    std::vector<unsigned char> garbledHeader = good;
    // Inverts bytes 28 to 59 of a good file.
    for (std::size_t i = 28; i < 60; ++i) garbledHeader[i] ^= 0xff;

    struct Case {
        const char* what;
        const std::vector<unsigned char>& bytes;
        int code;
    };
    // Each case except the three-channel one is refused as kNotVorbis; three channels is a good
    // stream in a layout the decoder refuses with kBadFormat.
    const Case cases[] = {
        {"empty", {}, KCOggDecoder::kNotVorbis},
        {"not Ogg", notOgg, KCOggDecoder::kNotVorbis},
        {"cut inside the headers", headerOnly, KCOggDecoder::kNotVorbis},
        {"garbled identification header", garbledHeader, KCOggDecoder::kNotVorbis},
        {"three channels", surround, KCOggDecoder::kBadFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KCOggDecoder decoder;
        EXPECT_EQ(decoder.open(c.bytes.data(), c.bytes.size()), c.code);
        EXPECT_FALSE(decoder.isOpen());
        EXPECT_FALSE(decoder.error().empty());
        char pcm[64];
        // A negative count, not 0, so a failed decoder is not mistaken for one at its end.
        EXPECT_LT(decoder.read(pcm, sizeof pcm), 0) << "a failed decoder reads nothing";
    }
}

TEST(KCOggDecoder, FileCutShortIsRefusedOrPlaysWhatIsLeft) {
    const auto file = makeOggTone({.seconds = 3.0});
    KCOggDecoder full;
    ASSERT_EQ(full.open(file.data(), file.size()), 1);
    const auto cutAt = [&](std::size_t keep) {
        return std::vector<unsigned char>(file.begin(), file.begin() + static_cast<long>(keep));
    };

    // Cut inside the headers, or right after them with no audio left.
    for (std::size_t keep : {std::size_t{60}, file.size() / 4, file.size() / 2}) {
        SCOPED_TRACE(keep);
        const auto cut = cutAt(keep);
        KCOggDecoder decoder;
        // open returns a negative code for a cut at 60 bytes, at a quarter and at half the file.
        EXPECT_LT(decoder.open(cut.data(), cut.size()), 0);
        EXPECT_FALSE(decoder.error().empty());
    }

    // Cut inside the last page: the pages before it still play.
    const auto cut = cutAt(file.size() - 1);
    KCOggDecoder decoder;
    ASSERT_EQ(decoder.open(cut.data(), cut.size()), 1);
    EXPECT_GT(decoder.totalFrames(), 0);
    EXPECT_LT(decoder.totalFrames(), full.totalFrames());
    // Room for the full one-channel sound; the read must return only the bytes of the frames the
    // cut file still holds.
    std::vector<char> pcm(static_cast<std::size_t>(full.totalFrames()) * 2);
    EXPECT_EQ(decoder.read(pcm.data(), pcm.size()), decoder.totalFrames() * 2);
}

}  // namespace
}  // namespace KAD::test
