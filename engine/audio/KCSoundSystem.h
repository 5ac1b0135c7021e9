#pragma once
// The engine's sound system: the OpenAL device, every live sound, the one
// sound lock and the thread that keeps streamed sounds fed. Without a device
// sounds can still be made, but every call on them does nothing.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/KCSound.h"
#include "engine/audio/KCSoundDevice.h"
#include "engine/audio/KCSoundThread.h"
#include "engine/resources/KISoundFactory.h"

namespace KAD {

class KCSoundSystem : public KISoundFactory {
public:
    // Sources that may exist at a time; further sounds stay silent.
    static constexpr int kMaxSources = 16;
    // PCM bytes per buffer of a streamed sound.
    static constexpr std::size_t kStreamBytes = 48000;
    // Largest sound decoded whole (about six minutes of 44.1 kHz stereo).
    static constexpr std::size_t kMaxWholeBytes = 64u << 20;
    static constexpr int kThreadPeriodMs = 10;

    KCSoundSystem() = default;
    ~KCSoundSystem() override;
    KCSoundSystem(const KCSoundSystem&) = delete;
    KCSoundSystem& operator=(const KCSoundSystem&) = delete;

    // Opens the default device: 1, or -1 when there is none.
    int openDevice();
    bool hasDevice() const { return device_.isOpen(); }
    // Stops the thread and the sounds and closes the device. The sounds stay
    // alive (silent) until they are destroyed.
    void close();

    // Makes a sound from Ogg Vorbis bytes that must outlive it; null on bad
    // data, with lastError() telling why. The buffer count has no effect.
    KCSound* makeSound(const unsigned char* bytes, std::size_t size, int bufferCount, bool whole) override;
    // Stops and frees a sound; afterwards the sound thread no longer reads its
    // bytes, so they may be freed. 1, or -1 if the sound is not ours.
    int destroySound(KCSound* sound) override;
    std::size_t soundCount() const;
    const std::string& lastError() const { return lastError_; }

    void startThread();
    void stopThread();
    bool threadRunning() const { return thread_.running(); }
    unsigned long threadPasses() const { return thread_.passes(); }
    // One pass of the sound thread over every sound.
    void updateSounds();

    // Used by the sounds.
    std::recursive_mutex& mutex() const { return mutex_; }
    bool acquireSource();
    void releaseSource();
    int sourcesInUse() const;

private:
    mutable std::recursive_mutex mutex_;
    KCSoundDevice device_;
    std::vector<std::unique_ptr<KCSound>> sounds_;
    int sources_ = 0;
    std::string lastError_;
    KCSoundThread thread_;
};

}  // namespace KAD
