// Ogg Vorbis decoding from memory: any bytes must give a clean refusal or
// bounded PCM, never a crash, a hang or a wild allocation.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/KCOggDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KAD::KCOggDecoder decoder;
    if (decoder.open(data, size) != 1) return 0;
    // Decode in stream-sized pieces, bounded so a long file cannot stall the run.
    std::vector<char> pcm(48000);
    for (int piece = 0; piece < 64; ++piece) {
        if (decoder.read(pcm.data(), pcm.size()) <= 0) break;
    }
    if (decoder.rewind()) decoder.read(pcm.data(), pcm.size());
    return 0;
}
