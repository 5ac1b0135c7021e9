#include "engine/audio/KCSound.h"

#include <mutex>

#include "engine/audio/KCSoundSystem.h"

namespace KAD {

namespace {
using Guard = std::lock_guard<std::recursive_mutex>;
}  // namespace

KCSound::KCSound(KCSoundSystem& system, ALCcontext* context, bool whole)
    : system_(system), context_(context), whole_(whole) {}

KCSound::~KCSound() { release(); }

int KCSound::load(const unsigned char* bytes, std::size_t size) {
    const int opened = decoder_.open(bytes, size);
    if (opened != 1) {
        error_ = decoder_.error();
        return opened;
    }
    format_ = decoder_.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // Without a context nothing can ever play, so there is nothing to decode.
    if (context_ == nullptr) return 1;
    if (!whole_) {
        pcm_.resize(KCSoundSystem::kStreamBytes);
        return 1;
    }
    return decodeWhole();
}

int KCSound::decodeWhole() {
    // Checked before allocating: the length comes from the file's header.
    const std::size_t frameBytes = static_cast<std::size_t>(decoder_.channels()) * 2;
    if (static_cast<std::uint64_t>(decoder_.totalFrames()) > KCSoundSystem::kMaxWholeBytes / frameBytes) {
        error_ = "the sound is too long to be decoded whole; stream it instead";
        return -1;
    }
    pcm_.resize(static_cast<std::size_t>(decoder_.totalFrames()) * frameBytes);
    const long got = decoder_.read(pcm_.data(), pcm_.size());
    if (got < 0) {
        error_ = "the sound's data cannot be decoded";
        return -1;
    }
    Guard guard(system_.mutex());
    alGetError();
    alGenBuffers(1, &buffers_[0]);
    alBufferData(buffers_[0], format_, pcm_.data(), static_cast<ALsizei>(got), static_cast<ALsizei>(decoder_.rate()));
    // OpenAL keeps its own copy of the samples.
    pcm_.clear();
    pcm_.shrink_to_fit();
    if (alGetError() != AL_NO_ERROR) {
        deleteBuffers();
        error_ = "the sound could not be handed to the sound device";
        return -1;
    }
    return 1;
}

bool KCSound::play() {
    if (context_ == nullptr) return false;
    Guard guard(system_.mutex());
    if (playing_) return true;
    playing_ = true;
    if (!system_.acquireSource()) return false;
    alGetError();
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) {
        source_ = 0;
        system_.releaseSource();
        return false;
    }
    if (whole_) {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffers_[0]));
        alSourcei(source_, AL_LOOPING, looped_ ? AL_TRUE : AL_FALSE);
    } else if (!startStream()) {
        stop();
        return false;
    }
    alSourcePlay(source_);
    alGetError();
    return false;
}

bool KCSound::startStream() {
    draining_ = false;
    alGenBuffers(2, buffers_);
    if (alGetError() != AL_NO_ERROR) {
        buffers_[0] = buffers_[1] = 0;
        return false;
    }
    // Both buffers start full, so the first notes are heard at once and a
    // sound shorter than one buffer plays to its end.
    for (ALuint buffer : buffers_) {
        const long got = refillLooping(buffer);
        if (got > 0) alSourceQueueBuffers(source_, 1, &buffer);
        if (got <= 0) {
            draining_ = true;
            break;
        }
    }
    return true;
}

void KCSound::stop() {
    if (context_ == nullptr) return;
    Guard guard(system_.mutex());
    // A silent sound beyond the source limit is stopped too, so it can be
    // played again once a source is free.
    playing_ = false;
    draining_ = false;
    decoder_.rewind();
    if (source_ == 0) return;
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    source_ = 0;
    system_.releaseSource();
    if (!whole_) deleteBuffers();
    alGetError();
}

bool KCSound::isPlaying() const {
    Guard guard(system_.mutex());
    return source_ != 0 && sourceState() == AL_PLAYING;
}

bool KCSound::isMarkedPlaying() const {
    Guard guard(system_.mutex());
    return playing_;
}

bool KCSound::hasSource() const {
    Guard guard(system_.mutex());
    return source_ != 0;
}

void KCSound::setGain(float gain) {
    Guard guard(system_.mutex());
    if (source_ == 0) return;
    alSourcef(source_, AL_GAIN, gain > 0.0f ? gain : 0.0f);
    alGetError();
}

void KCSound::setLooped(bool looped) {
    Guard guard(system_.mutex());
    looped_ = looped;
    if (source_ != 0 && whole_) alSourcei(source_, AL_LOOPING, looped ? AL_TRUE : AL_FALSE);
}

bool KCSound::looped() const {
    Guard guard(system_.mutex());
    return looped_;
}

std::int64_t KCSound::position() {
    Guard guard(system_.mutex());
    return decoder_.position();
}

void KCSound::update() {
    Guard guard(system_.mutex());
    if (context_ == nullptr || source_ == 0 || !playing_) return;
    if (whole_) {
        updateWhole();
    } else {
        updateStream();
    }
}

void KCSound::updateWhole() {
    // A looped whole sound loops inside OpenAL; one that stopped has ended.
    if (sourceState() != AL_PLAYING) stop();
}

void KCSound::updateStream() {
    const ALint state = sourceState();
    if (draining_) {
        if (state != AL_PLAYING) stop();
        return;
    }
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    if (processed > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        const long got = buffer != 0 ? refillLooping(buffer) : -1;
        if (got > 0) {
            alSourceQueueBuffers(source_, 1, &buffer);
        } else if (got == 0) {
            // The end: what is still queued plays out before the source is freed.
            decoder_.rewind();
            draining_ = true;
        } else {
            // A piece that cannot be decoded is dropped; the stream goes on with
            // the other buffer, or ends when none is left.
            ALint queued = 0;
            alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
            if (queued == 0) draining_ = true;
        }
    }
    // The source ran dry before its next buffer was ready: start it again.
    if (!draining_ && state != AL_PLAYING) alSourcePlay(source_);
    alGetError();
}

long KCSound::refill(ALuint buffer) {
    const long got = decoder_.read(pcm_.data(), pcm_.size());
    if (got > 0) {
        alBufferData(buffer, format_, pcm_.data(), static_cast<ALsizei>(got), static_cast<ALsizei>(decoder_.rate()));
    }
    return got;
}

long KCSound::refillLooping(ALuint buffer) {
    const long got = refill(buffer);
    // A looped sound goes on from its start without a gap.
    if (got == 0 && looped_ && decoder_.rewind()) return refill(buffer);
    return got;
}

ALint KCSound::sourceState() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
}

void KCSound::deleteBuffers() {
    for (ALuint& buffer : buffers_) {
        if (buffer != 0) alDeleteBuffers(1, &buffer);
        buffer = 0;
    }
}

void KCSound::release() {
    if (context_ == nullptr) return;
    Guard guard(system_.mutex());
    stop();
    deleteBuffers();
    context_ = nullptr;
}

}  // namespace KAD
