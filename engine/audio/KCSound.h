#pragma once
// One playable sound made from an Ogg Vorbis file in memory. A whole sound is
// decoded into one OpenAL buffer when it is made; a streamed sound decodes
// while it plays, through two buffers that the sound thread keeps refilled.
// Every operation takes the sound system's lock, so the main thread and the
// sound thread can both use a sound.

#include <AL/al.h>
#include <AL/alc.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/KCOggDecoder.h"
#include "engine/audio/KISound.h"

namespace KAD {

class KCSoundSystem;

class KCSound : public KISound {
public:
    // Without a context the sound exists but can never play.
    KCSound(KCSoundSystem& system, ALCcontext* context, bool whole);
    ~KCSound() override;
    KCSound(const KCSound&) = delete;
    KCSound& operator=(const KCSound&) = delete;

    // Opens the decoder over bytes that must outlive the sound, and decodes a
    // whole sound into its buffer. Returns 1, or negative with error() set.
    int load(const unsigned char* bytes, std::size_t size);
    const std::string& error() const { return error_; }

    // Starts the sound; returns true when it was already playing. Beyond the
    // source limit the sound is marked playing but stays silent.
    bool play() override;
    // Stops the sound, rewinds it and gives its source back.
    void stop() override;
    // True while OpenAL is actually playing the sound's source.
    bool isPlaying() const;
    bool isMarkedPlaying() const override;
    bool hasSource() const override;
    void setGain(float gain) override;
    void setLooped(bool looped) override;
    bool looped() const;
    bool whole() const { return whole_; }
    // The sample frame the next decode starts from.
    std::int64_t position();

    // One pass of the sound thread: refills a streamed sound, releases the
    // source of a sound that has ended.
    void update();
    // Stops the sound and frees its OpenAL objects for good: it can never play
    // again. Used before the context goes away.
    void release();

private:
    int decodeWhole();
    bool startStream();
    void updateStream();
    void updateWhole();
    // Decodes the next piece into buffer; the byte count, 0 at the end, or a
    // negative decoder error.
    long refill(ALuint buffer);
    // As refill, but a looped sound at its end starts over.
    long refillLooping(ALuint buffer);
    ALint sourceState() const;
    void deleteBuffers();

    KCSoundSystem& system_;
    ALCcontext* context_;
    const bool whole_;
    KCOggDecoder decoder_;
    ALenum format_ = AL_FORMAT_MONO16;
    std::vector<char> pcm_;
    ALuint buffers_[2] = {0, 0};
    ALuint source_ = 0;
    bool playing_ = false;
    bool looped_ = false;
    // A streamed sound has decoded its last piece and plays out what is queued.
    bool draining_ = false;
    std::string error_;
};

}  // namespace KAD
