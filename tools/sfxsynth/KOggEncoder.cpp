/*
 * Encodes Audio as an Ogg Vorbis stream held in a string. encodeOgg builds an Encoder that owns
 * all the libvorbis and libogg state. It writes the three header packets, feeds the samples in
 * 4096-frame chunks, then makes a zero-frame write that ends the stream. Each finished Ogg page is
 * appended to `bytes`. Calls must come in this order: headers, data, then the final empty write.
 */
#include "KOggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace sfxsynth {

namespace {

// The encoder's state, released in reverse order of set-up whatever happens.
class Encoder {
public:
    Encoder(const Audio& audio, float quality) {
        vorbis_info_init(&info_);
        // Only info_ needs clearing here, because nothing else is initialised yet and the
        // destructor does not run when the constructor throws.
        if (vorbis_encode_init_vbr(&info_, audio.channels, audio.rate, quality) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(audio.channels) + " channels at " +
                                     std::to_string(audio.rate) + " Hz");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        // The stream always uses serial number 1.
        ogg_stream_init(&stream_, 1);
    }
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void writeHeaders() {
        ogg_packet identification, comments, codebooks;
        // libvorbis produces the identification, comment and codebook packets, which go into the
        // stream in that order.
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        for (ogg_packet* packet : {&identification, &comments, &codebooks}) ogg_stream_packetin(&stream_, packet);
        // The audio starts on a page of its own, as decoders expect.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) keep(page);
    }

    // Hands over `frames` frames from `from`; 0 frames marks the end of the stream.
    void write(const Audio& audio, std::size_t from, std::size_t frames) {
        if (frames > 0) {
            // libvorbis takes one buffer per channel, so the interleaved samples are split up:
            // frame i, channel c is read from (from + i) * channels + c.
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(frames));
            for (std::size_t i = 0; i < frames; ++i)
                for (int c = 0; c < audio.channels; ++c)
                    buffer[c][i] = audio.samples[(from + i) * static_cast<std::size_t>(audio.channels) + c];
        }
        // A count of 0 tells libvorbis the input has ended.
        vorbis_analysis_wrote(&dsp_, static_cast<int>(frames));
        ogg_packet packet;
        ogg_page page;
        // Drains every block that is ready. pageout emits only full pages, so the final flush is
        // what writes the last partial page.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page) != 0) keep(page);
            }
        }
        if (frames == 0)
            while (ogg_stream_flush(&stream_, &page) != 0) keep(page);
    }

    std::string bytes;

private:
    // Header then body; the pages concatenated in order form the file.
    void keep(const ogg_page& page) {
        bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
};

}  // namespace

std::string encodeOgg(const Audio& audio, float quality) {
    Encoder encoder(audio, quality);
    encoder.writeHeaders();
    constexpr std::size_t kChunk = 4096;
    for (std::size_t done = 0; done < audio.frames(); done += kChunk)
        encoder.write(audio, done, std::min(kChunk, audio.frames() - done));
    // `from` is ignored when frames is 0.
    encoder.write(audio, 0, 0);
    // The bytes are moved out before the encoder and its libvorbis state are released.
    return std::move(encoder.bytes);
}

}  // namespace sfxsynth
