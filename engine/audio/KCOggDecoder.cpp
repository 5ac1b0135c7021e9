#include "engine/audio/KCOggDecoder.h"

#include <climits>

namespace KAD {

namespace {
// Rates above this are not audio any player could want; a crafted header
// could otherwise hand OpenAL nonsense.
constexpr long kMaxRate = 192000;
}  // namespace

KCOggDecoder::~KCOggDecoder() { close(); }

int KCOggDecoder::open(const unsigned char* bytes, std::size_t size) {
    close();
    error_.clear();
    if (bytes == nullptr || size == 0) {
        error_ = "the sound file is empty";
        return kNotVorbis;
    }
    source_ = KS_MEMORY_SOURCE{bytes, size, 0};
    const ov_callbacks callbacks{memorySourceRead, memorySourceSeek, memorySourceClose, memorySourceTell};
    if (ov_open_callbacks(&source_, &file_, nullptr, 0, callbacks) != 0) {
        error_ = "the sound file is not Ogg Vorbis or is damaged";
        return kNotVorbis;
    }
    open_ = true;
    if (const char* problem = layoutProblem()) {
        close();
        error_ = problem;
        return kBadFormat;
    }
    return 1;
}

const char* KCOggDecoder::layoutProblem() {
    const vorbis_info* first = ov_info(&file_, 0);
    if (first == nullptr) return "the sound file has no stream information";
    if (first->channels < 1 || first->channels > 2) {
        return "the sound has an unsupported channel count; only mono and stereo are played";
    }
    if (first->rate < 1 || first->rate > kMaxRate) return "the sound's sampling rate is out of range";
    // A chained file whose streams change layout would be decoded as garbage
    // from the point where the layout changes.
    for (long link = 1; link < ov_streams(&file_); ++link) {
        const vorbis_info* info = ov_info(&file_, static_cast<int>(link));
        if (info == nullptr || info->channels != first->channels || info->rate != first->rate) {
            return "the sound's chained streams differ in layout";
        }
    }
    const ogg_int64_t total = ov_pcm_total(&file_, -1);
    if (total < 0) return "the sound's length cannot be read";
    // What is left of a file cut short after its headers.
    if (total == 0) return "the sound holds no audio";
    channels_ = first->channels;
    rate_ = first->rate;
    totalFrames_ = total;
    return nullptr;
}

void KCOggDecoder::close() {
    if (open_) ov_clear(&file_);
    open_ = false;
    channels_ = 0;
    rate_ = 0;
    totalFrames_ = 0;
}

long KCOggDecoder::read(char* out, std::size_t capacity) {
    if (!open_) return OV_EINVAL;
    std::size_t filled = 0;
    while (filled < capacity) {
        const std::size_t room = capacity - filled;
        const int request = room > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(room);
        int link = 0;
        const long got = ov_read(&file_, out + filled, request, 0, 2, 1, &link);
        // A hole is a gap in the data that the decoder has already stepped over.
        if (got == OV_HOLE) continue;
        if (got < 0) return got;
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    return static_cast<long>(filled);
}

bool KCOggDecoder::rewind() { return open_ && ov_pcm_seek(&file_, 0) == 0; }

std::int64_t KCOggDecoder::position() { return open_ ? ov_pcm_tell(&file_) : 0; }

}  // namespace KAD
