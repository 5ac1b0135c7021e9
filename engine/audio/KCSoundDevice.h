#pragma once
// The OpenAL output device and its one context, with the listener the engine
// has always used.

#include <AL/alc.h>

namespace KAD {

class KCSoundDevice {
public:
    KCSoundDevice() = default;
    ~KCSoundDevice();
    KCSoundDevice(const KCSoundDevice&) = delete;
    KCSoundDevice& operator=(const KCSoundDevice&) = delete;

    // Opens the default device, makes its context current and places the
    // listener. Returns 1, or -1 when there is no usable device.
    int open();
    void close();
    bool isOpen() const { return context_ != nullptr; }
    // The context sounds are made in; null without a device.
    ALCcontext* context() const { return context_; }

private:
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

}  // namespace KAD
