#pragma once
// How the resource cache turns the bytes of an Ogg Vorbis file into a sound
// without knowing the sound system. The sound system implements it; cache
// tests use a fake, so they need no sound device.

#include <cstddef>

namespace KAD {

class KCSound;  // defined by the sound system

class KISoundFactory {
public:
    virtual ~KISoundFactory() = default;

    // Makes a sound that decodes from bytes[0, size). The bytes belong to the
    // caller and stay valid until destroySound has returned. `whole` decodes
    // everything now into one buffer; otherwise the sound streams while it
    // plays. The buffer count comes from the sound catalogue and may be
    // ignored. Null when the bytes are not a playable sound.
    virtual KCSound* makeSound(const unsigned char* bytes, std::size_t size, int bufferCount, bool whole) = 0;

    // Stops the sound, takes it out of playback (so no thread reads its bytes
    // any more) and frees it. 1 done, -1 not a live sound of this factory.
    virtual int destroySound(KCSound* sound) = 0;
};

}  // namespace KAD
