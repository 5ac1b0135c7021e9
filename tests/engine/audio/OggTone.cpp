/*
 * Encodes a sine tone into an in-memory Ogg Vorbis file. makeOggTone sets up a VBR encoder, puts
 * the three header packets on pages of their own and feeds the samples in chunks of up to 1024
 * frames. After each chunk, drain moves finished packets into pages that are appended to the
 * output. A zero-length write marks the end, and the last pages are flushed.
 */
#include "OggTone.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace KAD::test {

namespace {

void append(std::vector<unsigned char>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Moves every finished packet of the encoder into pages of the output.
void drain(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, std::vector<unsigned char>& out) {
    ogg_packet packet;
    ogg_page page;
    // Each block may give zero or more packets and each packet may complete zero or more pages, so
    // every loop runs until it is empty.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0) append(out, page);
        }
    }
}

}  // namespace

std::vector<unsigned char> makeOggTone(const ToneSpec& spec) {
    vorbis_info info;
    vorbis_info_init(&info);
    // Quality 0.4 VBR; if the encoder rejects the channel count or rate, the test program aborts.
    if (vorbis_encode_init_vbr(&info, spec.channels, spec.rate, 0.4f) != 0) std::abort();
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<unsigned char> out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    // Flushing the headers here makes the first audio packet start on a new page.
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) append(out, page);

    // Rounded to whole frames: the default 0.25 s at 44100 Hz gives 11025 frames, fed as ten
    // chunks of 1024 and one of 785.
    const long frames = std::lround(spec.seconds * static_cast<double>(spec.rate));
    constexpr long kChunk = 1024;
    for (long done = 0; done < frames; done += kChunk) {
        const long count = std::min(kChunk, frames - done);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (long i = 0; i < count; ++i) {
            const double t = static_cast<double>(done + i) / static_cast<double>(spec.rate);
            const auto value =
                static_cast<float>(spec.amplitude * std::sin(2.0 * std::numbers::pi * spec.frequency * t));
            for (int c = 0; c < spec.channels; ++c) buffer[c][i] = value;
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drain(dsp, block, stream, out);
    }
    // The zero-length write tells the encoder the stream has ended, so the last drain and flush
    // emit the final packets and pages.
    vorbis_analysis_wrote(&dsp, 0);
    drain(dsp, block, stream, out);
    while (ogg_stream_flush(&stream, &page) != 0) append(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace KAD::test
