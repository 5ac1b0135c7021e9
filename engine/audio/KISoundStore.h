#pragma once
// Where the sound catalogue gets its sounds: the resource cache in the game.
// Each acquired sound counts one use until it is released.

#include <string>

namespace KAD {

class KISound;

class KISoundStore {
public:
    virtual ~KISoundStore() = default;
    // The sound at a resource reference, made whole or streamed, with one use
    // counted; null when it cannot be found or made.
    virtual KISound* acquireSound(const std::string& reference, bool whole, int bufferCount) = 0;
    // Gives back one use of the sound at a reference.
    virtual void releaseSound(const std::string& reference) = 0;
};

}  // namespace KAD
