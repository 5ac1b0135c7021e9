/*
 * Opens the default OpenAL device, makes one context for it current and places the listener.
 * close() releases the context before the device and clears each handle, so it can run again from
 * the destructor or after a failed open.
 */
#include "engine/audio/KCSoundDevice.h"

#include <AL/al.h>

namespace KAD {

KCSoundDevice::~KCSoundDevice() { close(); }

int KCSoundDevice::open() {
    if (isOpen()) return 1;
    device_ = alcOpenDevice(nullptr);
    if (device_ == nullptr) return -1;
    context_ = alcCreateContext(device_, nullptr);
    // Closing here also closes the device just opened, so a failed open leaves both handles null
    // and isOpen() false.
    if (context_ == nullptr || alcMakeContextCurrent(context_) != ALC_TRUE) {
        close();
        return -1;
    }
    alListener3f(AL_POSITION, 1.0f, 1.0f, 1.0f);
    alListener3f(AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    const ALfloat orientation[6] = {1.0f, 1.0f, 2.0f, 0.0f, 0.0f, 0.0f};
    alListenerfv(AL_ORIENTATION, orientation);
    // Clears the pending error flag, so later error checks do not report anything raised while the
    // listener was placed.
    alGetError();
    return 1;
}

void KCSoundDevice::close() {
    if (context_ != nullptr) {
        // The context is made non-current before it is destroyed.
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        context_ = nullptr;
    }
    if (device_ != nullptr) {
        alcCloseDevice(device_);
        device_ = nullptr;
    }
}

}  // namespace KAD
