#pragma once
// Decodes an Ogg Vorbis file held in memory into 16-bit little-endian PCM.
// Only what the sound system can play faithfully is accepted: one or two
// channels, the same layout in every chained stream, a sane sampling rate.

#include <cstddef>
#include <cstdint>
#include <string>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/KS_MEMORY_SOURCE.h"

namespace KAD {

class KCOggDecoder {
public:
    // Result codes of open() besides 1 (success).
    static constexpr int kNotVorbis = -112;
    static constexpr int kBadFormat = -1;

    KCOggDecoder() = default;
    ~KCOggDecoder();
    KCOggDecoder(const KCOggDecoder&) = delete;
    KCOggDecoder& operator=(const KCOggDecoder&) = delete;

    // Opens the decoder over bytes that must outlive it (or a later close()).
    // Returns 1, or a negative code with error() telling why.
    int open(const unsigned char* bytes, std::size_t size);
    void close();
    bool isOpen() const { return open_; }

    int channels() const { return channels_; }
    long rate() const { return rate_; }
    // Sample frames in the whole stream.
    std::int64_t totalFrames() const { return totalFrames_; }
    const std::string& error() const { return error_; }

    // Decodes up to capacity bytes, stopping early only at the end of the
    // stream. Returns the byte count (0 at the end) or a negative decoder error.
    long read(char* out, std::size_t capacity);
    // Back to the first sample; false when the stream cannot seek.
    bool rewind();
    // The sample frame the next read starts from.
    std::int64_t position();

private:
    // Why the opened stream cannot be played faithfully, or null when it can.
    const char* layoutProblem();

    KS_MEMORY_SOURCE source_;
    OggVorbis_File file_{};
    bool open_ = false;
    int channels_ = 0;
    long rate_ = 0;
    std::int64_t totalFrames_ = 0;
    std::string error_;
};

}  // namespace KAD
