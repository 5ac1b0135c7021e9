#pragma once
// What the sound catalogue needs of a sound: start and stop it, give it a
// volume, ask whether it still counts as playing.

namespace KAD {

class KISound {
public:
    virtual ~KISound() = default;
    // Starts the sound; true when it was already playing.
    virtual bool play() = 0;
    virtual void stop() = 0;
    // Started and not yet ended or stopped (a silent sound beyond the source
    // limit counts as playing).
    virtual bool isMarkedPlaying() const = 0;
    // The sound holds an OpenAL source, so a gain reaches the output.
    virtual bool hasSource() const = 0;
    virtual void setGain(float gain) = 0;
    virtual void setLooped(bool looped) = 0;
};

}  // namespace KAD
