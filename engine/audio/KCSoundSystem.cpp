/*
 * Owns the device and every sound made through the factory interface. One recursive mutex guards
 * the sound list and the source count, and is taken both by game calls and by the sound thread's
 * passes. Sounds are handed out as raw pointers into the list, and the list keeps ownership until
 * destroySound or the destructor.
 */
#include "engine/audio/KCSoundSystem.h"

#include <algorithm>
#include <chrono>

namespace KAD {

namespace {
using Guard = std::lock_guard<std::recursive_mutex>;
}  // namespace

KCSoundSystem::~KCSoundSystem() {
    // close() stops the thread and releases every sound, so clearing the list afterwards frees
    // sounds that are already silent.
    close();
    Guard guard(mutex_);
    sounds_.clear();
}

int KCSoundSystem::openDevice() { return device_.open(); }

void KCSoundSystem::close() {
    // The thread goes first: it must not be inside OpenAL when the device goes.
    stopThread();
    Guard guard(mutex_);
    for (auto& sound : sounds_) sound->release();
    device_.close();
}

KCSound* KCSoundSystem::makeSound(const unsigned char* bytes, std::size_t size, int, bool whole) {
    auto sound = std::make_unique<KCSound>(*this, device_.context(), whole);
    // On failure the new sound is freed when the unique_ptr leaves scope, and only its error text
    // is kept.
    if (sound->load(bytes, size) != 1) {
        lastError_ = sound->error();
        return nullptr;
    }
    Guard guard(mutex_);
    // The vector moves only the unique_ptrs, so the returned pointer stays valid while the list
    // grows.
    sounds_.push_back(std::move(sound));
    return sounds_.back().get();
}

int KCSoundSystem::destroySound(KCSound* sound) {
    // Declared outside the locked block so that the sound object itself is freed after the lock is
    // released.
    std::unique_ptr<KCSound> doomed;
    {
        Guard guard(mutex_);
        auto it =
            std::find_if(sounds_.begin(), sounds_.end(), [sound](const auto& owned) { return owned.get() == sound; });
        // A pointer that is not in the list, null included, is refused with -1.
        if (it == sounds_.end()) return -1;
        doomed = std::move(*it);
        sounds_.erase(it);
        // Off the list and stopped under the lock: the thread cannot be
        // decoding it any more once the lock is released.
        doomed->release();
    }
    return 1;
}

std::size_t KCSoundSystem::soundCount() const {
    Guard guard(mutex_);
    return sounds_.size();
}

void KCSoundSystem::startThread() {
    // Without a device no thread is started, and threadRunning() stays false.
    if (!hasDevice()) return;
    thread_.start([this] { updateSounds(); }, std::chrono::milliseconds(kThreadPeriodMs));
}

void KCSoundSystem::stopThread() { thread_.stop(); }

void KCSoundSystem::updateSounds() {
    if (!hasDevice()) return;
    Guard guard(mutex_);
    for (auto& sound : sounds_) sound->update();
}

bool KCSoundSystem::acquireSource() {
    Guard guard(mutex_);
    // With kMaxSources at 16, the seventeenth request fails until some source is released.
    if (sources_ >= kMaxSources) return false;
    ++sources_;
    return true;
}

void KCSoundSystem::releaseSource() {
    Guard guard(mutex_);
    // The count never goes below zero, so an extra release is ignored.
    if (sources_ > 0) --sources_;
}

int KCSoundSystem::sourcesInUse() const {
    Guard guard(mutex_);
    return sources_;
}

}  // namespace KAD
